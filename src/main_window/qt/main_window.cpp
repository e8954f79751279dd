/*
 * Hosts the main window as the view of its controller. The controller is built with the window and
 * calls back through the message, question, file dialog, focus, timer and progress methods. Sync
 * copies the controller's state into the title, the recent-file menu, the widgets and the
 * digitizer, then emits StateShown for windows that follow it. Message boxes, file dialogs and the
 * options and about dialogs run through the Exec hooks, parented by DialogParent. StartUp must
 * follow construction: it starts the controller, then places and shows both windows. Window events
 * that come before it only keep the aspect ratio.
 */
#include "main_window/qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <cmath>

#include "main_window/qt/about_box.h"
#include "main_window/qt/capture_devices.h"
#include "main_window/qt/file_filter.h"
#include "main_window/qt/options_dialog.h"
#include "main_window/qt/recent_files_menu.h"
#include "main_window/qt/result_window.h"
#include "main_window/qt/scaled_canvas.h"
#include "main_window/qt/spin_box_field.h"
#include "main_window/qt/state_sync.h"
#include "main_window/qt/window_placement.h"
#include "main_window/qt/window_title.h"

namespace lumbatec {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Message texts break lines with CR LF; the box wants plain line feeds.
QString MessageText(const std::string& text) {
  return Q(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

WindowScales ScalesFor(const MainWindowOptions& options) {
  // A positive scale in the options sizes both windows alike. Otherwise the primary screen
  // decides, or 1920 × 1080 when there is none.
  if (options.scale > 0) return {options.scale, options.scale};
  const QScreen* screen = QGuiApplication::primaryScreen();
  return DefaultScales(screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080));
}

}  // namespace

MainWindow::MainWindow(MainWindowOptions options, QWidget* parent)
    : QMainWindow(parent), options_(std::move(options)), controller_(*this) {
  setObjectName(QStringLiteral("frmMain"));
  const WindowScales scales = ScalesFor(options_);
  const double scale = scales.main;
  w_.canvas = new ScaledCanvas(this);
  w_.canvas->setObjectName(QStringLiteral("canvas"));
  setCentralWidget(w_.canvas);
  w_.frmRst = new ResultWindow(this, scales.result);
  BuildMenus();
  BuildListControls();
  BuildSubjectControls();
  BuildPostureControls();
  BuildLoadControls();
  BuildGraphCaptions();
  BuildGraphs();
  BuildStatusLine();
  // One-shot: each StartHandOffTimer call restarts the wait, and only its timeout reaches the
  // controller.
  handOff_.setSingleShot(true);
  connect(&handOff_, &QTimer::timeout, this,
          [this] { Forward([&] { controller_.OnHandOffTimer(); }); });
  // The canvas gets its design size times the scale. The window adds the menu bar and the status
  // line, so that the canvas gets exactly that size.
  const QSize canvas(static_cast<int>(std::lround(ScaledCanvas::kDesignWidth * scale)),
                     static_cast<int>(std::lround(ScaledCanvas::kDesignHeight * scale)));
  resize(canvas.width(),
         canvas.height() + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
  Sync();
}

MainWindow::~MainWindow() = default;

void MainWindow::StartUp() {
  controller_.StartUp(options_.programFolder);
  // started_ is set before the first placement. From then on, window-state and resize events reach
  // the result window and the controller.
  started_ = true;
  Sync();
  const QScreen* screen = this->screen();
  // The frames are not known before the windows are shown: allow for a usual title bar and
  // side borders of up to 8 pixels (icewm draws 5, Windows keeps 7 or 8 for resizing), so
  // that the two frames never meet.
  const QSize frame(16, 32);
  // The frame allowance is added to both sizes so that PlaceWindows keeps the framed windows
  // apart.
  const WindowPlaces places =
      PlaceWindows(screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080), size() + frame,
                   w_.frmRst->size() + frame);
  move(places.main);
  w_.frmRst->move(places.result);
  show();
  w_.frmRst->FollowOwner(false);
}

void MainWindow::BuildStatusLine() {
  w_.lblStatus = new QLabel(this);
  w_.lblStatus->setObjectName(QStringLiteral("lblStatus"));
  w_.lblStatus->setStyleSheet(QStringLiteral("color: #c00000;"));
  statusBar()->addWidget(w_.lblStatus, 1);
}

void MainWindow::Sync() {
  setWindowTitle(TitleTemplate(controller_.State().title));
  setWindowModified(controller_.State().Modified);
  w_.recentFiles->ShowPaths(controller_.State().recent.paths);
  SyncWidgets(controller_.State(), w_);
  SyncDigitizer();
  // The comparison window connects to this signal to refresh its choices and pages.
  emit StateShown();
}

// --- MainView ---

void MainWindow::ShowMessage(const MessageRequest& message) {
  QMessageBox box(ToQtIcon(message.icon), Q(message.title), MessageText(message.text),
                  QMessageBox::Ok, DialogParent());
  ExecMessageBox(box);
}

bool MainWindow::AskYesNo(const Question& question) {
  QMessageBox box(ToQtIcon(question.icon), Q(question.title), MessageText(question.text),
                  QMessageBox::Yes | QMessageBox::No, DialogParent());
  // Esc and the close box answer No, whichever button is the default.
  box.setDefaultButton(question.defaultNo ? QMessageBox::No : QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::No);
  return ExecMessageBox(box) == QMessageBox::Yes;
}

int MainWindow::AskChoice(const Choice& choice) {
  QMessageBox box(ToQtIcon(choice.icon), Q(choice.title), MessageText(choice.text),
                  QMessageBox::NoButton, DialogParent());
  std::vector<QPushButton*> buttons;
  for (const std::string& caption : choice.buttons) {
    // One role for all keeps the buttons in the order given.
    buttons.push_back(box.addButton(Q(caption), QMessageBox::ActionRole));
  }
  // Out-of-range indexes pick the nearest button: with 3 buttons, index 5 picks button 2 and −1
  // picks button 0.
  const auto at = [&](int index) {
    return buttons.at(
        static_cast<size_t>(std::clamp(index, 0, static_cast<int>(buttons.size()) - 1)));
  };
  box.setDefaultButton(at(choice.defaultButton));
  box.setEscapeButton(at(choice.escapeButton));  // Esc and the close box
  ExecMessageBox(box);
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
  }
  // Reached only when no listed button was clicked; the escape index is returned as given, without
  // clamping.
  return choice.escapeButton;
}

std::optional<std::string> MainWindow::AskOpenPath(const FileDialogRequest& request) {
  QFileDialog dialog(DialogParent());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  return RunFileDialog(dialog, request);
}

std::optional<std::string> MainWindow::AskSavePath(const FileDialogRequest& request) {
  QFileDialog dialog(DialogParent());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // The program asks itself before it replaces a file.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  return RunFileDialog(dialog, request);
}

std::optional<std::string> MainWindow::RunFileDialog(QFileDialog& dialog,
                                                     const FileDialogRequest& request) {
  dialog.setWindowTitle(Q(request.title));
  dialog.setNameFilters(ToQtNameFilters(Q(request.filter)));
  if (!request.initialFolder.empty()) dialog.setDirectory(Q(request.initialFolder));
  if (!request.fileName.empty()) dialog.selectFile(Q(request.fileName));
  const std::optional<QString> path = ExecFileDialog(dialog);
  // A cancelled dialog and an empty selection both count as no path.
  if (!path || path->isEmpty()) return std::nullopt;
  return path->toStdString();
}

void MainWindow::FocusField(Field field) {
  w_.FieldBox(field)->Edit()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::StartHandOffTimer(int milliseconds) { handOff_.start(milliseconds); }

bool MainWindow::ProgressPaintsNext(int done, int total) {
  // The first call of a run creates the dialog, which stays until EndProgress. Value, label and
  // cancel are then kept across steps.
  if (!progress_) {
    progress_ =
        std::make_unique<QProgressDialog>(QString(), QStringLiteral("キャンセル"), 0, total, this);
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setWindowTitle(QStringLiteral("全計算"));
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progressRepaints_ = RepaintThrottle(std::chrono::milliseconds(100));
  }
  // The last step always repaints; the others repaint only when the 100 ms throttle is due. The
  // answer is kept for the ShowProgress call that follows.
  progressPaintsNext_ = done >= total || progressRepaints_.Due(RepaintThrottle::Clock::now());
  return progressPaintsNext_;
}

bool MainWindow::ShowProgress(int done, int total) {
  if (!progress_) return true;  // ProgressPaintsNext opens the dialog
  // Steps that skip the repaint still report a cancel already seen.
  if (!progressPaintsNext_) return !progress_->wasCanceled();
  progress_->setLabelText(
      QStringLiteral("姿勢パラメータセットを再計算しています（%1／%2）").arg(done).arg(total));
  // The window is synced at each painted step, so the partial results show behind the dialog.
  Sync();
  progress_->setValue(done);
  progress_->show();
  // Repaint and take the cancel button; the dialog is window-modal, so no other click
  // reaches the window while the command runs.
  QCoreApplication::processEvents();
  return !progress_->wasCanceled();
}

// Destroying the dialog closes it, and the next run opens a fresh one.
void MainWindow::EndProgress() { progress_.reset(); }

// --- Modal hooks ---

QMessageBox::StandardButton MainWindow::ExecMessageBox(QMessageBox& box) {
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

std::optional<QString> MainWindow::ExecFileDialog(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

int MainWindow::ExecDialog(QDialog& dialog) { return dialog.exec(); }

QWidget* MainWindow::DialogParent() {
  // A box raised while a dialog is open is parented to that dialog, so it stays on top of it and
  // is modal to it.
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : this;
}

// --- Commands that open windows ---

void MainWindow::OpenOptionsDialog() {
  // The device names are read once, so the controller and the dialog work from the same list.
  const std::vector<std::string> devices = CaptureDeviceNames();
  Forward([&] { controller_.OpenOptions(devices); });
  OptionsDialog dialog(controller_, devices, this);
  ExecDialog(dialog);
  Sync();
}

void MainWindow::OpenAboutBox() {
  AboutBox box(*this, this);
  ExecDialog(box);
}

void MainWindow::Quit() {
  // close() triggers closeEvent, which asks the controller again through OnCloseMainWindow before
  // the window goes.
  if (controller_.OnQuit()) close();
  Sync();
}

// --- Window events ---

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !started_) return;
  // The result window is told each time the main window is minimized or restored.
  w_.frmRst->FollowOwner(isMinimized());
  SyncDigitizer();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (isMinimized()) return;
  KeepAspectRatio();
  // The aspect correction and repeated events can report the same canvas size. Recalculation runs
  // only when it really changed.
  if (!started_ || w_.canvas->size() == lastCanvasSize_) return;
  lastCanvasSize_ = w_.canvas->size();
  Forward([&] { controller_.RecalculateFromInputs(); });
}

void MainWindow::KeepAspectRatio() {
  if (isMaximized() || isFullScreen()) return;
  const QSize canvas = w_.canvas->size();
  const double ratio = ScaledCanvas::kDesignHeight / ScaledCanvas::kDesignWidth;
  const int extra = height() - canvas.height();  // the menu bar
  const int wanted = static_cast<int>(std::lround(canvas.width() * ratio));
  // A difference of one pixel is tolerated. Rounding could otherwise resize the window again and
  // again.
  if (std::abs(wanted - canvas.height()) <= 1) return;
  const QScreen* screen = this->screen();
  const int screenHeight = screen ? screen->availableGeometry().height() : 1080;
  QSize next(width(), wanted + extra);
  // When the matching height would not fit on the screen, the width is derived from the current
  // height instead.
  if (wanted + extra > screenHeight) {
    next = QSize(static_cast<int>(std::lround((height() - extra) / ratio)), height());
  }
  // Resizing inside the resize event would fight the window system: do it right after.
  QTimer::singleShot(0, this, [this, next] { resize(next); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!controller_.OnCloseMainWindow()) {
    // The close was refused; whatever the controller changed while asking is shown.
    Sync();
    event->ignore();
    return;
  }
  // The result window is a window of its own, so it is closed explicitly.
  w_.frmRst->close();
  event->accept();
}

}  // namespace lumbatec
