/*
 * Builds the digitizer window and serves as the controller's view. Each user event and timer goes
 * through Forward, which calls the controller and then Sync. Sync copies the controller's state
 * into the widgets (the caption, which controls are enabled, the chosen posture, the angle text
 * and the device list), redraws the picture and tells the main window. Start sizes the window from
 * the screen and the main window's frame, lets the controller start, and then places and shows it.
 * resizeEvent scales the font and every placed control from twips. Messages and file dialogs go to
 * the main view.
 */
#include "digitizer/qt/digitizer_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>

#include <cmath>

#include "digitizer/qt/jpeg_writer.h"
#include "digitizer/qt/picture_area.h"
#include "digitizer/qt/picture_loader.h"

// The built-in drawing lives in this static library's resources.
static void InitDigitizerResources() { Q_INIT_RESOURCE(digitizer); }

namespace lumbatec {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// 20 twips make a point, so 180 twips is 9 points; resizeEvent multiplies it by pixels per twip.
constexpr double kFontTwips = 180;  // a 9-point font at design size

}  // namespace

double OpeningScale(const QRect& area, const QRect& mainFrame) {
  constexpr double kSmallest = 1.0 / 15;  // the design size
  constexpr int kFrameWidth = 16;         // side borders of the window's frame, generously
  // In pixels per twip. A 1080-pixel-high area gives (1080 - 60) / 7420 ≈ 0.137, which is capped
  // at 0.1, 1.5 times the design size.
  double scale = std::min(0.1, (area.height() - 60) / DigitizerWindow::kDesignHeight);
  // The wider of the two sides beside the main window, when the window fits there at all.
  const int room = std::max(area.right() - mainFrame.right(), mainFrame.left() - area.left());
  // With an area 0..1919 wide and a main frame 0..1279, the room is 640 and byRoom is (640 - 16) /
  // 5370 ≈ 0.116, so the scale stays 0.1; a room of 300 gives about 0.053, below 1/15, so the room
  // is not counted.
  const double byRoom = (room - kFrameWidth) / DigitizerWindow::kDesignWidth;
  if (byRoom >= kSmallest) scale = std::min(scale, byRoom);
  return std::max(kSmallest, scale);
}

QPoint PlaceBeside(const QRect& mainFrame, const QSize& frameSize, const QRect& area) {
  // For example, in a 1920-wide area a frame 600 wide beside a main window at 0 with width 1280
  // goes to x = 1280, since 1880 fits.
  int x = mainFrame.left() + mainFrame.width();
  if (x + frameSize.width() > area.left() + area.width()) x = mainFrame.left() - frameSize.width();
  if (x < area.left()) x = area.left() + area.width() - frameSize.width();
  // A frame taller than the area gets a lowest top equal to the area's top, so its top edge stays
  // visible.
  const int lowest = std::max(area.top(), area.top() + area.height() - frameSize.height());
  return {x, std::clamp(mainFrame.top(), area.top(), lowest)};
}

DigitizerWindow::DigitizerWindow(MainController& main, MainView& mainView,
                                 std::function<void()> mainChanged, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      main_(main),
      mainView_(mainView),
      camera_(this),
      controller_(*this, camera_, main),
      mainChanged_(std::move(mainChanged)) {
  // Registers the resources before the controls are built, so resource paths used while building
  // them resolve.
  InitDigitizerResources();
  setObjectName(QStringLiteral("frmDG"));
  setWindowTitle(QStringLiteral("画像計測"));
  BuildControls();
  BuildPoseButton();
  // Single-shot: each start runs the handler once, and the controller restarts a timer when it
  // needs another run.
  timer1_.setSingleShot(true);
  timer2_.setSingleShot(true);
  // The timers go through Forward too, so whatever the controller changes on a timeout reaches the
  // controls.
  connect(&timer1_, &QTimer::timeout, this,
          [this] { Forward([&] { controller_.OnRedrawTimer(); }); });
  connect(&timer2_, &QTimer::timeout, this,
          [this] { Forward([&] { controller_.OnLoadTimer(); }); });
  // A new camera frame only repaints the picture during the preview and skips Sync, keeping each
  // frame cheap.
  camera_.onFrame = [this] {
    if (controller_.State().preview) w_.picture->update();
  };
  w_.picture->SetCameraFrame(&camera_.LastFrame());
  // Mouse edits on the picture reach the controller without Forward, so the window syncs after
  // each.
  w_.picture->afterMouse = [this] { Sync(); };
}

DigitizerWindow::~DigitizerWindow() = default;

void DigitizerWindow::Start(const QWidget* beside) {
  const QScreen* screen = beside ? beside->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
  // Without a main window, as if it stood in the screen's middle third.
  const QRect mainFrame = beside ? beside->frameGeometry()
                                 : QRect(area.left() + area.width() / 3, area.top(),
                                         area.width() / 3, area.height());
  const double scale = OpeningScale(area, mainFrame);
  // At a scale of 0.1 the window is 537 × 742 pixels.
  resize(static_cast<int>(std::lround(kDesignWidth * scale)),
         static_cast<int>(std::lround(kDesignHeight * scale)));
  // The controller starts before the window is placed, and Forward's Sync fills the controls from
  // its state.
  Forward([&] { controller_.OnWindowStart(); });
  if (beside) {
    // The frame is not known before the window is shown: allow for a usual title bar, and
    // keep that much room above the window, where some window managers put the title bar
    // of a window placed at the screen's top edge (out of reach).
    QPoint at = PlaceBeside(mainFrame, size() + QSize(8, 32), area);
    at.setY(std::max(at.y(), area.top() + 32));
    move(at);
  }
  show();
}

void DigitizerWindow::Sync() {
  const DigitizerState& s = controller_.State();
  setWindowTitle(Q(s.caption));
  const DigitizerControls& e = s.enabled;
  w_.cmdDGFSet->setEnabled(e.fileOpen);
  w_.txtCAng->setEnabled(e.cameraAngle);
  w_.udCAngUp->setEnabled(e.cameraAngle);
  w_.udCAngDown->setEnabled(e.cameraAngle);
  w_.cmbBFrame->setEnabled(e.basePosture);
  w_.cmdExec->setEnabled(e.decide);
  w_.cmdExecSave->setEnabled(e.decideSave);
  w_.cmdRL->setEnabled(e.flip);
  w_.cmdImgSave->setEnabled(e.imageSave);
  w_.cmdVC->setEnabled(e.videoInput);
  w_.cmdVFormat->setEnabled(e.formatSettings);
  w_.cmdVInput->setEnabled(e.sourceSettings);
  w_.cmbDevice->setEnabled(e.deviceList);
  for (QPushButton* b : w_.player) b->setEnabled(e.player);
  w_.hsFramePosition->setEnabled(e.player);
  w_.lblAviStatus->setVisible(e.player);
  w_.lblFramePosition->setVisible(e.player);
  w_.cmdVC->setText(Q(s.videoButtonCaption));
  // Each value is set only when it differs, so a sync does not overwrite text the analyst is
  // typing or move the cursor. The device combo is refilled only when its length changes.
  if (w_.cmbBFrame->currentIndex() != s.basePosture) w_.cmbBFrame->setCurrentIndex(s.basePosture);
  if (w_.txtCAng->text() != Q(s.cameraAngleText)) w_.txtCAng->setText(Q(s.cameraAngleText));
  if (w_.cmbDevice->count() != static_cast<int>(s.devices.size())) {
    w_.cmbDevice->clear();
    for (const std::string& name : s.devices) w_.cmbDevice->addItem(Q(name));
  }
  if (w_.cmbDevice->currentIndex() != s.device) w_.cmbDevice->setCurrentIndex(s.device);
  SyncPoseButton();
  SyncPlayer();
  w_.picture->update();
  // Runs after every sync, since the command may have changed the main window's state.
  if (mainChanged_) mainChanged_();
}

void DigitizerWindow::Close() {
  Forward([&] {
    // The window is hidden, not destroyed, and only when the controller agrees, so it can be shown
    // again.
    if (controller_.OnClose()) hide();
  });
}

// --- DigitizerView ---

void DigitizerWindow::ShowMessage(const MessageRequest& message) { mainView_.ShowMessage(message); }

bool DigitizerWindow::AskYesNo(const Question& question) { return mainView_.AskYesNo(question); }

std::optional<std::string> DigitizerWindow::AskOpenPath(const FileDialogRequest& request) {
  return mainView_.AskOpenPath(request);
}

std::optional<std::string> DigitizerWindow::AskSavePath(const FileDialogRequest& request) {
  return mainView_.AskSavePath(request);
}

std::optional<PixelSize> DigitizerWindow::LoadPicture(const std::string& path) {
  QImage image = LoadPictureFile(Q(path));
  if (image.isNull()) return std::nullopt;
  // The size is read before the image is moved into the picture area.
  const PixelSize size{image.width(), image.height()};
  w_.picture->SetPicture(std::move(image));
  return size;
}

JpegResult DigitizerWindow::EncodeJpeg(const std::string& source, int quality, std::string& bytes) {
  return EncodeJpegFile(Q(source), quality, bytes);
}

void DigitizerWindow::StartRedrawTimer(int milliseconds) { timer1_.start(milliseconds); }

void DigitizerWindow::StopRedrawTimer() { timer1_.stop(); }

void DigitizerWindow::StartLoadTimer(int milliseconds) { timer2_.start(milliseconds); }

// --- Window events ---

void DigitizerWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The smaller ratio keeps the design's proportions: at 537 × 742 both are 0.1 and the font is 18
  // px, never below 8 px.
  const double scale = std::min(width() / kDesignWidth, height() / kDesignHeight);
  QFont f = font();
  f.setPixelSize(std::max(8, static_cast<int>(std::lround(kFontTwips * scale))));
  setFont(f);
  // Each control gets its design rectangle times the scale, rounded to whole pixels.
  for (const auto& [widget, r] : places_) {
    widget->setGeometry(static_cast<int>(std::lround(r.left() * scale)),
                        static_cast<int>(std::lround(r.top() * scale)),
                        static_cast<int>(std::lround(r.width() * scale)),
                        static_cast<int>(std::lround(r.height() * scale)));
  }
}

void DigitizerWindow::closeEvent(QCloseEvent* event) {
  // Closing asks the controller: during the preview it only ends the preview.
  event->ignore();
  Close();
}

}  // namespace lumbatec
