// The file menu's submenu "最近使ったファイル(&R)": the recently opened workbooks numbered
// "&1" to "&8", the most recent first, and "一覧を消去(&C)" below them; greyed out while the
// list is empty.
#pragma once

#include <QMenu>

#include <array>
#include <string>
#include <vector>

#include "main_window/recent_files.h"

namespace lumbatec {

// The caption of entry index (from 0): its number as the accelerator, then the path, whose
// "&" are doubled and whose middle gives way to "…" beyond kMaxRecentCaptionChars.
inline constexpr int kMaxRecentCaptionChars = 60;
QString RecentFileCaption(int index, const std::string& path);

class RecentFilesMenu : public QMenu {
  Q_OBJECT
 public:
  explicit RecentFilesMenu(QWidget* parent);

  // Shows the list in the items made once, the unused ones hidden.
  void ShowPaths(const std::vector<std::string>& paths);

 signals:
  void OpenChosen(int index);
  void ClearChosen();

 private:
  std::array<QAction*, kMaxRecentFiles> items_{};
};

}  // namespace lumbatec
