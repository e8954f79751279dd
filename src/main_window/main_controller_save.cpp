// Saving the workbook: the question before it is left, save and save as, the save policy
// after a change, and the check that no other program's changes are overwritten unasked.
#include "main_window/main_controller.h"
#include "main_window/path_text.h"
#include "model/number_text.h"
#include "workbook/file_access.h"
#include "workbook/parameter_file.h"

namespace lumbatec {
namespace {

const char* const kPdtSaveFilter = "すべてのファイル (*.pdt)|*.pdt";

// The file name alone, without its folder, in the brackets the messages use.
std::string Quoted(const std::string& path) {
  return "「" + Utf8FromPath(PathFromUtf8(path).filename()) + "」";
}

// Buttons of the question about a file another program changed.
enum ChangedFileButton { kReload, kSaveElsewhere, kOverwrite, kCancelWrite };

}  // namespace

// Returns whether leaving the workbook may go on. "No" leaves the changes unsaved. "Yes" saves,
// asking for a name when there is no path yet. "Cancel" or a failed save keeps the workbook.
// Cancel is also the answer when the question is closed.
bool MainController::AskToSave() {
  enum { kYes, kNo, kCancel };
  const int answer = view_.AskChoice({kProgramName, "現在のファイルを保存しますか",
                                      {"はい", "いいえ", "キャンセル"}, kYes, kCancel,
                                      MessageIcon::Question});
  if (answer == kCancel) return false;
  if (answer == kNo) return true;
  // Leaving the workbook goes on only when its changes are safely written.
  const bool saved = s_.filePath.empty() ? SaveWorkbookAs() : WriteWorkbook();
  if (saved) s_.Modified = false;
  return saved;
}

void MainController::NoteChange() {
  s_.Modified = true;
  // The read-only notice shows once, at the first change. A successful write clears both fields,
  // so a later read-only opening shows it again.
  if (s_.disk.readOnlyReason.empty() || s_.disk.readOnlyNoticeShown) return;
  s_.disk.readOnlyNoticeShown = true;
  view_.ShowMessage({kProgramName,
                     Quoted(s_.filePath) + "は読み取り専用で開いています（" +
                         s_.disk.readOnlyReason + "）。\r\n変更は「名前を付けて保存」で" +
                         "別のファイルに保存してください。",
                     MessageIcon::Information});
}

std::string MainController::WorkbookTitle() const {
  const std::string title = WindowTitle(s_.filePath);
  return s_.disk.readOnlyReason.empty() ? title : title + " [読み取り専用]";
}

void MainController::SaveAfterChange() {
  NoteChange();
  // Only policy 1 saves at every change. A path whose file is gone asks for a name instead of
  // writing there.
  if (s_.settings.SavePolicy != 1) return;
  if (!s_.filePath.empty() && FileExists(s_.filePath)) {
    WriteWorkbook();
  } else {
    SaveWorkbookAs();
  }
}

// Unlike OnSaveWorkbook, this writes to a path whose file is gone without asking for a name.
void MainController::WriteWorkbookOrAsk() {
  if (s_.filePath.empty()) {
    SaveWorkbookAs();
  } else {
    WriteWorkbook();
  }
}

std::optional<WorkbookLock> MainController::LockWorkbook(const std::string& path) {
  // Waits up to s_.disk.lockWait. On failure the message is shown here, so callers only return
  // false.
  Result<WorkbookLock> lock = WorkbookLock::Take(PathFromUtf8(path), s_.disk.lockWait);
  if (lock.IsOk()) return std::move(lock).Value();
  view_.ShowMessage({kProgramName, lock.Message(), MessageIcon::Warning});
  return std::nullopt;
}

bool MainController::WriteWorkbook() {
  // A read-only workbook is never written in place: its changes go to a chosen file.
  if (!s_.disk.readOnlyReason.empty()) return SaveWorkbookAs();
  // From the check of the file to the write, no other program writes it.
  std::optional<WorkbookLock> lock = LockWorkbook(s_.filePath);
  if (!lock) return false;
  // A file that is gone holds nothing to lose; one that is not what the window read or last
  // wrote holds another program's work.
  if (FileExists(s_.filePath) && !FileUnchanged(PathFromUtf8(s_.filePath), s_.disk.stamp)) {
    const std::string text =
        Quoted(s_.filePath) + "は、読み込んだ後（または最後に保存した後）に" +
        "ほかのプログラムで変更されています。\r\n\r\n" +
        "読み込み直す: ファイルの内容を開き直します。このウィンドウでの保存していない変更は" +
        "失われます。\r\n" +
        "名前を付けて保存: このウィンドウの内容を別のファイルに保存します。\r\n" +
        "上書き保存: ほかのプログラムによる変更を消して、このウィンドウの内容を保存します。";
    // Cancel is both the default and the escape answer, so any answer other than the first three
    // writes nothing.
    switch (view_.AskChoice({"ファイルの変更", text,
                             {"読み込み直す", "名前を付けて保存", "上書き保存", "キャンセル"},
                             kCancelWrite, kCancelWrite, MessageIcon::Warning})) {
      case kReload:
        ReloadWorkbook();
        return false;
      case kSaveElsewhere:
        // The lock is dropped before the name dialog, so this file is not held while the analyst
        // chooses.
        lock.reset();
        return SaveWorkbookAs();
      case kOverwrite:
        break;
      default:
        return false;
    }
  }
  return WriteWorkbookTo(s_.filePath);
}

bool MainController::WriteWorkbookTo(const std::string& path) {
  const std::optional<WorkbookLock> lock = LockWorkbook(path);
  if (!lock || !LeftoversMayGo(path)) return false;
  // Noted before the write, because afterwards the file always exists.
  const bool backupReplaced = FileExists(path);
  const Status written = WriteParameterFile(PathFromUtf8(path), s_.list,
                                            {s_.settings.AddPosition, s_.settings.SaveResults});
  if (!written.IsOk()) {
    view_.ShowMessage({kProgramName, written.Message(), MessageIcon::Warning});
    return false;
  }
  s_.Modified = false;
  // The new stamp is what the next WriteWorkbook compares against, so this window's own write does
  // not count as another program's change.
  s_.disk.stamp = ReadFileStamp(PathFromUtf8(path));
  if (backupReplaced) s_.disk.guardBackup = false;
  s_.disk.readOnlyReason.clear();
  s_.disk.readOnlyNoticeShown = false;
  s_.title = WorkbookTitle();
  return true;
}

void MainController::ReloadWorkbook() {
  ReadWorkbook(s_.filePath);
  // A reload starts again from the first set of the list.
  s_.list.current = 1;
  AfterListChange();
  s_.ShowOrigin = kOriginMain;
  ShowSet();
}

void MainController::OnSaveWorkbookAs() {
  if (!s_.UiReady) return;
  SaveWorkbookAs();
}

bool MainController::SaveWorkbookAs() {
  const std::string keptPath = s_.filePath, keptFolder = s_.folder;
  // Puts back the path and folder and yields false, so each failed exit is a single return
  // restore().
  const auto restore = [&] {
    s_.filePath = keptPath;
    s_.folder = keptFolder;
    return false;
  };
  const std::optional<std::string> chosen = view_.AskSavePath(
      {"パラメータ保存ファイル名指定", s_.filePath, kPdtSaveFilter, s_.folder});
  if (!chosen || IsBlank(*chosen)) return restore();
  std::string path = *chosen;
  // Examples: "a.pdt" (five characters) and "DATA.PDT" keep their names. ".pdt" alone becomes
  // ".pdt.pdt", and "a" becomes "a.pdt".
  if (path.size() < 5 || AsciiLower(path.substr(path.size() - 4)) != ".pdt") path += ".pdt";
  // Set before the write because WriteWorkbookTo builds the window title from s_.filePath. Any
  // later failure restores the old path.
  s_.filePath = path;
  s_.folder = FolderOf(path);
  if (FileExists(path) &&
      !view_.AskYesNo({kProgramName, "指定されたファイルは既に存在します.\r\n上書きしてよろしいですか",
                       true, MessageIcon::Question})) {
    return restore();
  }
  if (!WriteWorkbookTo(path)) return restore();
  NoteRecentFile(path);
  UpdateCommandStates();
  return true;
}

void MainController::OnSaveWorkbook() {
  if (!s_.UiReady) return;
  // Writes in place only when the file is still there. Otherwise it asks for a name, as the first
  // save does.
  if (!s_.filePath.empty() && FileExists(s_.filePath)) {
    WriteWorkbook();
    UpdateCommandStates();
  } else {
    SaveWorkbookAs();
  }
}

}  // namespace lumbatec
