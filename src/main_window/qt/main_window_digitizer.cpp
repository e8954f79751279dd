// The main window's side of the digitizer window: creating and discarding it, its timers,
// and its visibility, which follows the main window and the digitizer-open flag.
#include "main_window/qt/main_window.h"

namespace lumbatec {

void MainWindow::OpenDigitizerWindow() {
  DiscardDigitizerWindow();
  digitizer_ = new DigitizerWindow(
      controller_, *this, [this] { Sync(); }, this);
  digitizer_->Start(this);
}

void MainWindow::DiscardDigitizerWindow() {
  if (!digitizer_) return;
  digitizer_->hide();
  digitizer_->deleteLater();
  digitizer_ = nullptr;
}

void MainWindow::StartDigitizerRedrawTimer(int milliseconds) {
  if (digitizer_) digitizer_->StartRedrawTimer(milliseconds);
}

void MainWindow::StartDigitizerLoadTimer(int milliseconds) {
  if (digitizer_) digitizer_->StartLoadTimer(milliseconds);
}

void MainWindow::SyncDigitizer() {
  if (!digitizer_) return;
  // Hidden while the main window is minimized, and once it counts as closed (the options
  // dialog hides it that way).
  const bool shown = controller_.State().digitizer.open && !isMinimized();
  if (digitizer_->isVisible() == shown) return;
  if (shown) digitizer_->setWindowState(digitizer_->windowState() & ~Qt::WindowMinimized);
  digitizer_->setVisible(shown);
}

}  // namespace lumbatec
