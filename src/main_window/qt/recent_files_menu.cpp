/*
 * Builds the recent-files submenu from a fixed row of kMaxRecentFiles actions made once in the
 * constructor, each emitting OpenChosen with its own position, plus a clear action that emits
 * ClearChosen. ShowPaths then only rewrites captions, tips and visibility.
 */
#include "main_window/qt/recent_files_menu.h"

namespace lumbatec {

QString RecentFileCaption(int index, const std::string& path) {
  QString text = QString::fromStdString(path);
  if (text.size() > kMaxRecentCaptionChars) {
    // The folder's start and the file's name tell a path best.
    const qsizetype tail = kMaxRecentCaptionChars * 2 / 3;
    // With the limit of 60, tail is 40 and head is 19, so head, "…" and tail make exactly 60
    // characters.
    const qsizetype head = kMaxRecentCaptionChars - tail - 1;
    text = text.left(head) + QStringLiteral("…") + text.right(tail);
  }
  // Doubling comes after shortening, so the cut never splits a "&&" pair and the doubled signs do
  // not count toward the limit.
  text.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return QStringLiteral("&%1 %2").arg(index + 1).arg(text);
}

RecentFilesMenu::RecentFilesMenu(QWidget* parent)
    : QMenu(QStringLiteral("最近使ったファイル(&R)"), parent) {
  setObjectName(QStringLiteral("RecentFiles"));
  setToolTipsVisible(true);  // the whole path of a shortened caption
  for (size_t i = 0; i < items_.size(); ++i) {
    // The index is captured by value, so each action reports its own slot whatever path it shows
    // later.
    const int index = static_cast<int>(i);
    items_[i] = addAction(QString());
    items_[i]->setObjectName(QStringLiteral("RecentFile%1").arg(index + 1));
    connect(items_[i], &QAction::triggered, this, [this, index] { emit OpenChosen(index); });
  }
  addSeparator();
  QAction* clearList = addAction(QStringLiteral("一覧を消去(&C)"));
  clearList->setObjectName(QStringLiteral("ClearRecentFiles"));
  connect(clearList, &QAction::triggered, this, &RecentFilesMenu::ClearChosen);
  // Starts with every item hidden and the submenu greyed out until a list arrives.
  ShowPaths({});
}

void RecentFilesMenu::ShowPaths(const std::vector<std::string>& paths) {
  for (size_t i = 0; i < items_.size(); ++i) {
    const bool used = i < paths.size();
    items_[i]->setVisible(used);
    items_[i]->setText(used ? RecentFileCaption(static_cast<int>(i), paths[i]) : QString());
    items_[i]->setToolTip(used ? QString::fromStdString(paths[i]) : QString());
  }
  // Disabling the menu's own action greys out the whole submenu in its parent menu.
  menuAction()->setEnabled(!paths.empty());
}

}  // namespace lumbatec
