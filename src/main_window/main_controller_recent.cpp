// The file menu's list of recently opened workbooks: opening from it, taking files that are
// gone off it, clearing it, and keeping it in its file beside the settings file.
#include "main_window/main_controller.h"
#include "main_window/path_text.h"
#include "main_window/recent_files.h"
#include "workbook/file_access.h"
#include "workbook/leftover_files.h"

namespace lumbatec {

void MainController::OnOpenRecent(int index) {
  const std::vector<std::string>& paths = s_.recent.paths;
  if (!s_.UiReady || index < 0 || index >= static_cast<int>(paths.size())) return;
  const std::string path = paths[static_cast<size_t>(index)];
  // A workbook that is gone is still opened while a save that stopped halfway left its
  // backup or temporary file: opening offers them.
  if (!FileExists(path) && FindLeftovers(PathFromUtf8(path)).empty()) {
    view_.ShowMessage({kProgramName,
                       "「" + path + "」が見つかりません。\r\n最近使ったファイルの一覧から" +
                           "削除します。",
                       MessageIcon::Warning});
    s_.recent.paths.erase(s_.recent.paths.begin() + index);
    WriteRecentFileList();
    return;
  }
  if (!MayLeaveWorkbook()) return;
  OpenWorkbookAt(path);
}

void MainController::OnClearRecent() {
  if (!s_.UiReady) return;
  s_.recent.paths.clear();
  WriteRecentFileList();
}

void MainController::NoteRecentFile(const std::string& path) {
  s_.recent.paths = WithRecentFile(std::move(s_.recent.paths), path);
  WriteRecentFileList();
}

void MainController::WriteRecentFileList() {
  // Without a program folder the list holds for this run only.
  if (s_.programFolder.empty()) return;
  const Status written =
      WriteRecentFiles(PathFromUtf8(s_.programFolder + kRecentFileName), s_.recent.paths);
  if (written.IsOk() || s_.recent.writeFailureShown) return;
  // The list holds for this run; saying so at every opening would only nag.
  s_.recent.writeFailureShown = true;
  view_.ShowMessage({kProgramName, "最近使ったファイルの一覧を保存できません。\r\n" +
                                       written.Message(),
                     MessageIcon::Warning});
}

}  // namespace lumbatec
