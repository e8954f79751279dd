// The logic of the main window: the calculation pipeline, the input controls and their
// spin arrows, the templates, the list of stored sets and the file menu. The window calls
// the On... methods when something happens and then shows the state; the controller talks
// back only through MainView.
#pragma once

#include <string>
#include <vector>

#include "main_window/main_state.h"
#include "main_window/main_view.h"
#include "main_window/options_form.h"  // options block below
#include "workbook/workbook_lock.h"
#include "main_window/spin_steps.h"

namespace lumbatec {

enum class Template {
  Squatting, ForwardBending, Standing, Sitting,
  Male50, Male5, Male95, Female50, Female5, Female95
};

// Sort order of the stored sets by name.
enum class SortOrder { Ascending = 1, Descending = 2 };

// Where StoreWorkingSet puts the working set.
enum class StoreMode { Overwrite = 0, Before = 1, After = 2 };

class MainController {
 public:
  explicit MainController(MainView& view) : view_(view) {}

  const MainState& State() const { return s_; }
  MainState& MutableState() { return s_; }

  // Calculation pipeline. RecalculateFromInputs tells whether the inputs were valid.
  bool RecalculateFromInputs();
  void CalculateAndPresent();
  void OnRecalculate();       // menu ReCalc "再計算(&R)"
  void OnCriterionChosen(int index);  // cmbJG
  void OnGraphChosen(int index);      // cmbG2

  // Input controls.
  void OnForceKind(ForceKind kind);         // opHold, opPush, opPull
  void OnSexChosen(bool male);              // opMale, opFemale
  void OnStandChosen();                     // opStand
  void OnSitChosen();                       // opSit
  void OnBackRestClicked(bool checked);     // chkBackRest
  void OnFirstContactChosen(int index);     // cmbGP(1)
  void OnSecondContactChosen(int index);    // cmbGP(2)
  void OnBalanceClicked(bool checked);      // chkBalance
  void OnRelationClicked(bool checked);     // chkRelation
  void OnFieldEdited(Field field, const std::string& text);  // typing, no recalculation
  void OnFieldCommitted(Field field);       // Enter, or leaving an edited box
  void OnSpin(Field field, SpinDirection direction);
  void OnTemplate(Template t);

  // The list of stored sets.
  void ShowSet();
  void OnOverwriteSave();
  void OnAddSave();
  void OnDelete();
  void OnSort(SortOrder order);
  void OnNameChosen(int index);             // cmbPName entry clicked
  void OnNameEdited(const std::string& text);
  void OnScrollBar(int value);              // hsPara
  void OnUpDown(int value);                 // udCRec
  void OnFirstSet();                        // TopPara
  void OnLastSet();                         // BottomPara
  void OnRecalculateAll();                  // AllReCalc
  void StoreDigitizedSet(const std::string& name);

  // Start-up and the file menu.
  void StartUp(const std::string& programFolder);
  // Takes settings over: the model's anthropometry, the criterion and graph selections.
  void ApplySettings(const Settings& settings);
  void OnNewWorkbook();
  void OnOpenWorkbook();
  // The file menu's list of recent workbooks (main_controller_recent.cpp): entry index
  // opened as "開く(&O)" opens a chosen file; a file that is gone is taken off the list.
  void OnOpenRecent(int index);
  void OnClearRecent();
  void OnSaveWorkbookAs();
  void OnSaveWorkbook();
  // Both return whether the window may close; false when the analyst's changes could
  // not be saved.
  bool OnQuit();
  bool OnCloseMainWindow();
  void OnHandOffTimer();

  // The image digitizer (main_controller_digitizer.cpp).
  void OnOpenDigitizer();                  // menu Digitize "画像(&D)"
  // The digitizer hands a measured posture over: the store request for "決定＆保存", then
  // the hand-off timer tmAutoCal.
  void StartDigitizerHandOff(bool store);
  // The digitizer has moved its video to the frame of the current set: the hand-off timer
  // then shows that set (the show-only request).
  void StartDigitizerShowSet();
  void OnDigitizerClosed();                // "終　了": the digitizer hid itself

  // The printed report, on a printer or as a PDF file.
  void OnPrint();
  void OnExportPdf();

  // ---- Options dialog, help text and About box (main_controller_options.cpp) ----
  const OptionsForm& Options() const { return options_; }
  OptionsForm& MutableOptions() { return options_; }
  // Menu "設定(&O)": fills the dialog from the settings; the window then shows it modally.
  // captureDevices: the names of the video capture devices, in device order.
  void OpenOptions(const std::vector<std::string>& captureDevices);
  void OnUseVideoCapture(bool checked, const std::vector<std::string>& captureDevices);
  void OnDeviceChosen(int index);                 // cmbDevice
  void OnCameraAngleSpin(SpinDirection direction);  // udCAng
  void OnOptionsFileRef();                        // cmdFileRef "参照"
  // "決定": takes the settings over and writes the settings file; the dialog closes after.
  void AcceptOptions();
  // "キャンセル" or closing the dialog: nothing is taken over but the capture device.
  void CancelOptions();
  // Menu "説明(&E)": "readme.txt" from the program folder, else from the first of
  // fallbackFolders that holds one, into the result window; nothing when there is none.
  // The file may be UTF-8 or code page 932.
  void ShowHelpText(const std::vector<std::string>& fallbackFolders = {});
  // The About box's version line, "ﾊﾞｰｼﾞｮﾝ 2.52.2".
  static std::string AboutVersionLine();

 private:
  void AfterOptionsDialog();
  OptionsForm options_;
  // ---- end of the options block ----

 private:
  // Calculation.
  bool AcceptInputs(const InputCheck& check, ClearScope scope);
  bool PresentIfFinite(ClearScope scope);
  bool ShowOutcome(const InputCheck& check, ClearScope scope, const ParameterSet& previousBefore);
  void PresentResults();
  void ClearResults(ClearScope scope);
  bool RefreshFmLimAndPresent();
  // Runs fn with UiReady cleared, restoring it afterwards.
  template <class Fn>
  void WithUiCleared(Fn fn) {
    const bool was = s_.UiReady;
    s_.UiReady = false;
    fn();
    s_.UiReady = was;
  }

  // Spin handlers.
  struct PostureBefore {  // the posture of the calculation before a click
    Point load, shoulder, hip;
    double acgx;
    double ld;  // the working set's Ld before the inputs are read
  };
  void RunLinkedHandler(Field field);
  bool ApplyLinkage(Field field, const PostureBefore& before);
  bool ApplyBalance(Field field, const PostureBefore& before);
  void LoadFollowsShoulder(const PostureBefore& before);
  void ShowLoadPosition();
  void LinkLoadHeight(const PostureBefore& before);
  void LinkBodyHeight(const PostureBefore& before);
  void BalanceCorrection(double x0);
  void ShowAngles();

  // Templates.
  void ShowWorkingSet();

  // List.
  bool ShowSetCalculated();
  const StoredSet& SetAt(int position) const;
  bool StoreWorkingSet(StoreMode mode);
  void StoreResults();
  void SaveAfterChange();
  void WriteWorkbookOrAsk();
  void AfterListChange();
  void GoTo(int position);
  void FillNameBox();
  void SetUpScrollBar();
  void SetUpUpDown();
  void UpdateCommandStates();

  // Print.
  bool PrepareReport();
  ReportMaker MakeReportMaker() const;

  // Files.
  // Before the open workbook is left for another: the save question when it is modified;
  // false when the analyst cancelled or the changes could not be saved.
  bool MayLeaveWorkbook();
  // Opens the workbook at path (chosen in the open dialog or the recent list).
  void OpenWorkbookAt(const std::string& path);
  // path becomes the most recent workbook of the list, which is written at once.
  void NoteRecentFile(const std::string& path);
  void WriteRecentFileList();
  bool AskToSave();
  bool SaveWorkbookAs();
  // Writes the list to the open workbook's file, asking first when another program changed
  // the file; true when written.
  bool WriteWorkbook();
  // Writes the list to path, which becomes the open workbook's file; true when written.
  bool WriteWorkbookTo(const std::string& path);
  // The lock of the workbook at path against other programs' writes; none (after saying
  // why) when another program keeps it.
  std::optional<WorkbookLock> LockWorkbook(const std::string& path);
  // Reads the open workbook's file again and shows its first set.
  void ReloadWorkbook();
  // When the workbook's file is missing but its backup or temporary file is there, says so
  // and offers to open one; true when one was opened (as the unsaved contents of path).
  bool OfferLeftovers(const std::string& path);
  // Asks before writing to path deletes or replaces a leftover holding more sets than the
  // list; true to go on.
  bool LeftoversMayGo(const std::string& path);
  // The list changed: marks the workbook modified; the first change of a read-only workbook
  // says that it will be saved under another name.
  void NoteChange();
  // The window's title for the open workbook, marked when it is read-only.
  std::string WorkbookTitle() const;
  bool ReadWorkbook(const std::string& path);
  void CloseDigitizer();

  MainView& view_;
  MainState s_;
  // While a command works through many sets, the display of a set the window will not
  // paint is not built; the command shows its last set in full at the end.
  bool displayNotPainted_ = false;
};

}  // namespace lumbatec
