#include "main_window/qt/result_window.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "main_window/qt/task_bar.h"

#include <algorithm>
#include <cmath>

namespace lumbatec {

namespace {

// The report's fixed-pitch font: IPAGothic, metric-compatible with the Japanese Windows
// fixed-pitch gothic, at 9 points of the design size.
QFont ReportFont(double scale) {
  QFont font(QStringLiteral("IPAGothic"));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPixelSize(std::max(8, static_cast<int>(std::lround(180 * scale))));
  return font;
}

}  // namespace

ResultWindow::ResultWindow(QWidget* owner, double scale)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      txtRst_(new QPlainTextEdit(this)) {
  setWindowTitle(QStringLiteral("結果表示ウインドウ"));
  txtRst_->setObjectName(QStringLiteral("txtRst"));
  txtRst_->setFont(ReportFont(scale));
  txtRst_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(txtRst_);
  // The design size is the outer size; the client area is what lies inside the frame.
  const int width = static_cast<int>(std::lround(kDesignWidth * scale)) - 8;
  const int height = static_cast<int>(std::lround(kDesignHeight * scale)) - 30;
  setFixedSize(width, height);
}

void ResultWindow::SetText(const std::string& text) {
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (txtRst_->toPlainText() != shown) txtRst_->setPlainText(shown);
}

void ResultWindow::FollowOwner(bool ownerMinimized) {
  if (ownerMinimized) {
    hide();
    return;
  }
  // A window manager that iconified this window together with its owner leaves it marked
  // minimised; shown so it would come back iconic (and openbox would iconify the owner
  // again with it).
  setWindowState(windowState() & ~Qt::WindowMinimized);
  KeepOutOfTaskBar(*this);
  show();
}

}  // namespace lumbatec
