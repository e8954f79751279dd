// Start-up, the file menu and the hand-off from the digitizer.
#include "main_window/default_set.h"
#include "workbook/file_access.h"
#include "main_window/main_controller.h"
#include "workbook/number_forms.h"
#include "workbook/parameter_file.h"
#include "main_window/path_text.h"
#include "main_window/recent_files.h"
#include "workbook/program_version.h"

namespace lumbatec {
namespace {

// Strips only the space character from both ends; tabs and other whitespace stay. Empty or
// all-space text gives "", so "  Lift 1 " becomes "Lift 1" and "   " becomes "".
std::string Trimmed(std::string_view text) {
  const size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return "";
  return std::string(text.substr(begin, text.find_last_not_of(' ') - begin + 1));
}

const char* const kPdtFilter = "パラメータファイル(*.pdt)|*.pdt";

}  // namespace

// The settings hold one-based numbers while the combo boxes hold zero-based indexes. For example,
// CompressionCriterion 2 selects cmbJG index 1. Nothing here checks that the numbers are in range.
void MainController::ApplySettings(const Settings& settings) {
  s_.settings = settings;
  s_.model.AnthropometryMethod = settings.AnthropometryMethod;
  s_.form.cmbJG.index = settings.CompressionCriterion - 1;
  s_.cmbG2.index = settings.DefaultGraph - 1;
}

// UiReady stays false while the settings, recent list and default set are loaded. It is set true
// before the workbook is read and shown, because ShowSetCalculated does nothing while UiReady is
// false.
void MainController::StartUp(const std::string& programFolder) {
  s_.digitizer.storeRequest = false;
  s_.title = std::string("roduvo＆rududovuv Lumbatec ver.") + std::string(kVersionText);
  s_.UiReady = false;
  s_.programFolder = programFolder;
  // programFolder is joined to the file name with no separator, so it is expected to end with one.
  ApplySettings(ReadSettingsFileAt(PathFromUtf8(programFolder + "Lumbatec.ini"), programFolder));
  if (!programFolder.empty()) {
    s_.recent.paths = ReadRecentFiles(PathFromUtf8(programFolder + kRecentFileName));
  }
  s_.emptyListSet = DefaultStoredSet();
  s_.form.cmbGP2.entries = SecondContactEntries();
  s_.digitizer.open = false;

  // A blank DefaultParameterFile falls back to "Lumbatec.pdt" in the program folder.
  s_.filePath = s_.settings.DefaultParameterFile.empty() ? programFolder + "Lumbatec.pdt"
                                                         : s_.settings.DefaultParameterFile;
  s_.folder = FolderOf(s_.filePath);
  s_.UiReady = true;
  // Leftovers are offered first; the workbook is read only when none was opened. When both fail,
  // the file path is emptied so that no later save writes to a file that was never read.
  if (!OfferLeftovers(s_.filePath) && !ReadWorkbook(s_.filePath)) s_.filePath.clear();
  // AfterListChange resets current to 1 again when the list is empty.
  s_.list.current = 1;
  AfterListChange();
  s_.ShowOrigin = kOriginMain;
  ShowSet();
}

// Modified is cleared on both outcomes. Either way, the list that is replaced gives up its first
// set to emptyListSet, which SetAt shows when there is no stored set to show.
bool MainController::ReadWorkbook(const std::string& path) {
  Result<ParameterFileContents> read = ReadParameterFileAt(PathFromUtf8(path));
  s_.Modified = false;
  if (!read.IsOk()) {
    // The workbook becomes a new untitled one: nothing can overwrite the file unread.
    view_.ShowMessage({"ファイル指定エラー", read.Message(), MessageIcon::Warning});
    if (s_.list.Count() > 0) s_.emptyListSet = s_.list.sets.front();
    s_.list = ParameterList{};
    s_.disk = {};
    s_.title = WindowTitle("");
    FillNameBox();
    return false;
  }
  ParameterFileContents& contents = read.Value();
  // A file without sets keeps the former first set for the empty list's inputs, as the failure
  // branch does.
  if (contents.list.Count() == 0 && s_.list.Count() > 0) s_.emptyListSet = s_.list.sets.front();
  s_.list = std::move(contents.list);
  // Options saved in the workbook override the program's AddPosition and SaveResults.
  if (contents.options) {
    s_.settings.AddPosition = contents.options->AddPosition;
    s_.settings.SaveResults = contents.options->SaveResults;
  }
  s_.disk.stamp = contents.stamp;
  s_.disk.readOnlyReason.clear();
  s_.disk.readOnlyNoticeShown = false;
  // A read-only reason is looked up only when the read gave a stamp; otherwise the reason stays
  // empty.
  if (contents.stamp) s_.disk.readOnlyReason = WhyReadOnly(PathFromUtf8(path)).value_or("");
  // This reason replaces any found above. The notice is marked as shown because this message
  // already tells the analyst to save under another name.
  if (contents.moreSets) {
    // Saving in place would drop the sets that were not read.
    s_.disk.readOnlyReason = kMoreSetsThanRead;
    s_.disk.readOnlyNoticeShown = true;
    view_.ShowMessage({kProgramName,
                       "「" + Utf8FromPath(PathFromUtf8(path).filename()) + "」には" +
                           kMoreSetsThanRead + "。\r\n最初の2000件を読み取り専用で開きました。" +
                           "変更は「名前を付けて保存」で別のファイルに保存してください。",
                       MessageIcon::Warning});
  }
  s_.title = WorkbookTitle();
  FillNameBox();
  return true;
}

void MainController::CloseDigitizer() {
  OnDigitizerClosed();
  view_.DiscardDigitizerWindow();
}

// The save question comes only for a modified workbook, and cancelling it leaves everything as it
// was. filePath and disk are cleared before ReadWorkbook is given an empty path.
void MainController::OnNewWorkbook() {
  if (!s_.UiReady) return;
  if (s_.Modified && !AskToSave()) return;
  s_.Modified = false;
  CloseDigitizer();
  s_.filePath.clear();
  s_.disk = {};
  s_.list.current = 1;
  ReadWorkbook("");
  AfterListChange();
  ShowSet();
}

// UpdateCommandStates runs after a save, since saving can change Modified and with it saveFile.
bool MainController::MayLeaveWorkbook() {
  if (!s_.Modified) return true;
  if (!AskToSave()) return false;
  UpdateCommandStates();
  return true;
}

// A dialog that is cancelled, or a choice that is blank or all spaces, opens nothing.
void MainController::OnOpenWorkbook() {
  if (!s_.UiReady || !MayLeaveWorkbook()) return;
  const std::optional<std::string> chosen = view_.AskOpenPath(
      {"パラメータ保存ファイルの指定", Trimmed(s_.filePath), kPdtFilter, s_.folder});
  if (!chosen || Trimmed(*chosen).empty()) return;
  OpenWorkbookAt(*chosen);
}

// The former folder is kept so that a failed open restores it for the next dialog. Only a
// successful open enters the recent list, and the video question is asked only then.
void MainController::OpenWorkbookAt(const std::string& path) {
  const std::string keptFolder = s_.folder;
  s_.Modified = false;
  CloseDigitizer();
  s_.filePath = path;
  s_.folder = FolderOf(path);
  const bool read = OfferLeftovers(s_.filePath) || ReadWorkbook(s_.filePath);
  if (!read) {
    s_.filePath.clear();
    s_.folder = keptFolder;
  }
  s_.list.current = 1;
  AfterListChange();
  s_.ShowOrigin = kOriginMain;
  ShowSet();
  if (!read) return;
  NoteRecentFile(path);

  // A video of the same name beside the workbook can be opened with it.
  const std::string lower = AsciiLower(s_.filePath);
  // The extension check is case-insensitive, but the stem keeps its own case. For example,
  // "D:\\W\\Lift.PDT" looks for "D:\\W\\Lift.avi".
  if (lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".pdt") == 0) {
    const std::string avi = s_.filePath.substr(0, s_.filePath.size() - 4) + ".avi";
    if (FileExists(avi) &&
        view_.AskYesNo({kProgramName, "aviファイルも開きますか", false, MessageIcon::Question})) {
      // The digitizer starts with its built-in drawing; its loading timer then shows the video.
      if (!s_.digitizer.open) OnOpenDigitizer();
      s_.digitizer.picturePath = avi;
      view_.StartDigitizerLoadTimer(100);
    }
  }
}

// With an empty list no save question is asked, even when Modified is set.
bool MainController::OnQuit() {
  if (s_.list.Count() > 0 && s_.Modified && !AskToSave()) return false;
  s_.Modified = false;
  return true;
}

bool MainController::OnCloseMainWindow() {
  if (s_.list.Count() > 0 && s_.Modified && !AskToSave()) return false;
  s_.Modified = false;
  CloseDigitizer();
  return true;
}

// A show-only request just shows the current set. Otherwise the working set's measured angles and
// distances are written into the boxes as text and recalculated from there, the same way typed
// values would be. Ld and Lh are multiplied by 100 for their boxes, so 0.35 becomes 35.
void MainController::OnHandOffTimer() {
  s_.ShowOrigin = kOriginDigitizer;
  DigitizerLink& dg = s_.digitizer;
  if (dg.showOnlyRequest) {
    ShowSet();
    dg.showOnlyRequest = false;
    return;
  }
  const ParameterSet& w = s_.model.working;
  const std::pair<Field, double> texts[] = {{Field::Nk, w.Nk}, {Field::T, w.T},
                                            {Field::Rh, w.Rh}, {Field::K, w.K},
                                            {Field::V, w.V},   {Field::Ld, w.Ld * 100},
                                            {Field::Lh, w.Lh * 100}};
  for (const auto& [field, value] : texts) s_.form.Text(field) = FormatPrintDigits(value);
  const bool calculated = RecalculateFromInputs();
  if (dg.storeRequest) {
    // A measured posture the model cannot take is shown with its problem, never stored: its
    // results would be those of a failed calculation.
    if (calculated) {
      StoreDigitizedSet(dg.proposedName);
    } else {
      view_.ShowMessage({"決定＆保存",
                         "測定した姿勢では計算できないため、「" + dg.proposedName +
                             "」は保存していません。\r\n" +
                             (s_.inputProblem ? s_.inputProblem->message : std::string()),
                         MessageIcon::Warning});
    }
  }
  // The store request is cleared whether the set was stored, refused or never requested.
  dg.storeRequest = false;
}

}  // namespace lumbatec
