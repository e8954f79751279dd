// The logic of the main window: the calculation pipeline, the input controls and their
// spin arrows, the templates, the list of stored sets and the file menu. The window calls
// the On... methods when something happens and then shows the state; the controller talks
// back only through MainView.
#pragma once

#include <string>

#include "workbook/main_state.h"
#include "workbook/main_view.h"

namespace lumbatec {

enum class Template {
  Squatting, ForwardBending, Standing, Sitting,
  Male50, Male5, Male95, Female50, Female5, Female95
};

// Spin arrows: a click steps the box's number by one within the control's range.
enum class SpinDirection { Down = -1, Up = 1 };

// Sort order of the stored sets by name.
enum class SortOrder { Ascending = 1, Descending = 2 };

// Where StoreWorkingSet puts the working set.
enum class StoreMode { Overwrite = 0, Before = 1, After = 2 };

class MainController {
 public:
  explicit MainController(MainView& view) : view_(view) {}

  const MainState& State() const { return s_; }
  MainState& MutableState() { return s_; }

  // Calculation pipeline.
  void RecalculateFromInputs();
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
  void OnFirstSet();
  void OnLastSet();
  void OnRecalculateAll();
  void StoreDigitizedSet(const std::string& name);

  // Start-up and the file menu.
  void StartUp(const std::string& programFolder);
  void OnNewWorkbook();
  void OnOpenWorkbook();
  void OnSaveWorkbookAs();
  void OnSaveWorkbook();
  void OnQuit();                            // then the window closes
  void OnCloseMainWindow();
  void OnHandOffTimer();

 private:
  // Calculation.
  void PresentResults();
  void ClearResults(ClearScope scope);
  void RefreshFmLimAndPresent();
  // Runs fn with UiReady cleared, restoring it afterwards.
  template <class Fn>
  void WithUiCleared(Fn fn) {
    const bool was = s_.UiReady;
    s_.UiReady = false;
    fn();
    s_.UiReady = was;
  }

  // Spin handlers.
  void RunLinkedHandler(Field field);
  void BalanceCorrection(double x0);
  void ShowAngles();

  // Templates.
  void ShowWorkingSet();

  // List.
  void StoreWorkingSet(StoreMode mode);
  void StoreResults();
  void SaveAfterChange();
  void WriteWorkbookOrAsk();
  void SetUpScrollBar();
  void SetUpUpDown();
  void UpdateCommandStates();
  void SetCurrent(int position);

  // Files.
  void AskToSave();
  bool SaveWorkbookAs();
  bool WriteWorkbook();
  bool ReadWorkbook(const std::string& path);

  MainView& view_;
  MainState s_;
};

}  // namespace lumbatec
