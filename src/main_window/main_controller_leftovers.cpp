// What a crash while saving may leave beside a workbook: the backup and the temporary file
// are offered when the workbook itself is missing, and never thrown away unasked while they
// hold more sets than the list that is written.
#include <filesystem>

#include "main_window/main_controller.h"
#include "main_window/path_text.h"
#include "workbook/file_access.h"
#include "workbook/leftover_files.h"
#include "workbook/parameter_file.h"

namespace lumbatec {
namespace {

// A count above kListCapacity is given as "more than kListCapacity sets", not as the exact number.
std::string Describe(const LeftoverFile& leftover) {
  const std::string sets = leftover.sets > kListCapacity
                               ? std::to_string(kListCapacity) + "件を超えるセット"
                               : std::to_string(leftover.sets) + "件のセット";
  return std::string(leftover.backup ? "バックアップ" : "一時ファイル") + "「" +
         Utf8FromPath(leftover.path.filename()) + "」（" + sets + "）";
}

std::string FileName(const std::string& path) { return Utf8FromPath(PathFromUtf8(path).filename()); }

}  // namespace

// guardBackup is reset on every call. Leftovers are looked for only when the path is non-empty and
// the file does not exist; exists reports false on an error, so an error also leads to the search.
bool MainController::OfferLeftovers(const std::string& path) {
  s_.disk.guardBackup = false;
  std::error_code error;
  if (path.empty() || std::filesystem::exists(PathFromUtf8(path), error)) return false;
  std::vector<LeftoverFile> leftovers = FindLeftovers(PathFromUtf8(path));
  if (leftovers.empty()) return false;

  std::string text = "「" + FileName(path) + "」が見つかりません。保存の途中でプログラムが" +
                     "止まったのかもしれません。次のファイルが残っています:";
  std::vector<std::string> buttons;
  std::vector<const LeftoverFile*> offered;
  for (const LeftoverFile& leftover : leftovers) {
    text += "\r\n　" + Describe(leftover);
    // A leftover with no sets is listed but gets no button. buttons and offered grow together, so
    // a button's index is also its index in offered.
    if (leftover.sets == 0) continue;
    buttons.push_back(leftover.backup ? "バックアップを開く" : "一時ファイルを開く");
    offered.push_back(&leftover);
  }
  text += "\r\n\r\n開いた内容は「" + FileName(path) + "」として保存できます。";
  buttons.push_back("開かない");
  // "開かない" is always the last button; the dialog's default is button 0 and its cancel answer is
  // this one.
  const int none = static_cast<int>(buttons.size()) - 1;
  const int answer = view_.AskChoice({"ファイルの復元", text, buttons, 0, none, MessageIcon::Warning});
  // A negative answer or "開かない" declines. If any leftover is a backup, guardBackup is set so that
  // LeftoversMayGo protects it when this workbook is written.
  if (answer < 0 || answer >= none) {
    for (const LeftoverFile& leftover : leftovers) s_.disk.guardBackup |= leftover.backup;
    return false;
  }
  Result<ParameterFileContents> read = ReadLeftover(offered[static_cast<size_t>(answer)]->path);
  if (!read.IsOk()) {
    view_.ShowMessage({"ファイル指定エラー", read.Message(), MessageIcon::Warning});
    return false;
  }
  // The opened contents become the list under the workbook's own path. There is no stamp because
  // no file exists yet, and Modified is set so that a save writes the file.
  if (s_.list.Count() > 0) s_.emptyListSet = s_.list.sets.front();
  s_.list = std::move(read.Value().list);
  if (const auto& options = read.Value().options) {
    s_.settings.AddPosition = options->AddPosition;
    s_.settings.SaveResults = options->SaveResults;
  }
  s_.disk.stamp.reset();  // there is no file yet: saving makes it
  s_.Modified = true;
  s_.title = WorkbookTitle();
  FillNameBox();
  if (read.Value().moreSets) {
    // Saving cannot shorten the leftover unasked (LeftoversMayGo), but the analyst should know.
    view_.ShowMessage({kProgramName,
                       "「" + Utf8FromPath(offered[static_cast<size_t>(answer)]->path.filename()) +
                           "」には" + kMoreSetsThanRead + "。\r\n最初の2000件を開きました。",
                       MessageIcon::Warning});
  }
  return true;
}

// The backup guard applies only when writing to the open workbook's own path, not under another
// name. The dialog's default and cancel answers are both "保存しない", so only an explicit choice
// writes.
bool MainController::LeftoversMayGo(const std::string& path) {
  const bool guardBackup = s_.disk.guardBackup && path == s_.filePath;
  const std::vector<LeftoverFile> atRisk =
      LeftoversAtRisk(PathFromUtf8(path), s_.list.Count(), guardBackup);
  if (atRisk.empty()) return true;
  std::string text = "保存すると、次のファイルが置き換わって失われます:";
  for (const LeftoverFile& leftover : atRisk) text += "\r\n　" + Describe(leftover);
  text += "\r\n\r\n保存するセットは" + std::to_string(s_.list.Count()) +
          "件です。保存してよろしいですか";
  enum { kSave, kDontSave };
  return view_.AskChoice({"保存の確認", text, {"保存する", "保存しない"}, kDontSave, kDontSave,
                          MessageIcon::Warning}) == kSave;
}

}  // namespace lumbatec
