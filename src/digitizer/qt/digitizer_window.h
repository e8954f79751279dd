// The image digitizer window frmDG: a tool window beside the main window with the picture
// frame, the base posture and camera angle, the video settings, the command buttons and the
// player's controls. It owns no state of its own: every event goes to the
// DigitizerController, and after it returns the window copies the controller's state into
// its controls. It answers the controller's requests as its DigitizerView.
#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

#include "digitizer/digitizer_controller.h"
#include "digitizer/pose_model.h"
#include "digitizer/qt/camera_capture.h"
#include "digitizer/qt/video_frame_reader.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace lumbatec {

class PictureArea;

// Pixels per twip of a new window in the screen's available area: readable (up to 1.5 times
// the design size), within the screen's height, and narrow enough to stand beside the main
// window's frame without covering it where the screen leaves room for the design size.
double OpeningScale(const QRect& area, const QRect& mainFrame);

// Where a window of the given frame size opens beside the main window's frame without
// covering it: to its right, else to its left, else at the right edge of the area.
QPoint PlaceBeside(const QRect& mainFrame, const QSize& frameSize, const QRect& area);

struct DigitizerWidgets {
  PictureArea* picture = nullptr;
  QComboBox* cmbBFrame = nullptr;
  QLineEdit* txtCAng = nullptr;
  QToolButton* udCAngUp = nullptr;
  QToolButton* udCAngDown = nullptr;
  QPushButton* cmdRL = nullptr;
  QGroupBox* Frame1 = nullptr;
  QPushButton* cmdVFormat = nullptr;
  QPushButton* cmdVInput = nullptr;
  QComboBox* cmbDevice = nullptr;
  QPushButton* cmdDGFSet = nullptr;
  QPushButton* cmdImgSave = nullptr;
  QPushButton* cmdVC = nullptr;
  QPushButton* cmdExec = nullptr;
  QPushButton* cmdExecSave = nullptr;
  QPushButton* cmdCancel = nullptr;
  QPushButton* cmdPose = nullptr;       // "自動推定"
  QPushButton* cmdPoseVideo = nullptr;  // "全フレーム推定"
  // The player's controls; the video player drives them.
  std::vector<QPushButton*> player;
  QScrollBar* hsFramePosition = nullptr;
  QLabel* lblAviStatus = nullptr;
  QLabel* lblFramePosition = nullptr;
};

class DigitizerWindow : public QWidget, public DigitizerView {
  Q_OBJECT
 public:
  // The window's design size in twips; it scales with the window, keeping its proportions.
  // The frame label and the status line take a row each at the bottom.
  static constexpr double kDesignWidth = 5370;
  static constexpr double kDesignHeight = 7420;

  // Messages, questions and file dialogs go through the main window's view; mainChanged
  // runs after every command that may have changed the main window's state.
  DigitizerWindow(MainController& main, MainView& mainView, std::function<void()> mainChanged,
                  QWidget* parent);
  ~DigitizerWindow() override;

  // The window's start, then shown beside the main window.
  void Start(const QWidget* beside);

  DigitizerController& Controller() { return controller_; }
  // The pose network "自動推定" uses; beside the program unless set before Start.
  void SetPoseModelPath(const std::string& path);
  const DigitizerWidgets& Widgets() const { return w_; }
  CameraCapture& Camera() { return camera_; }

  // DigitizerView.
  void ShowMessage(const MessageRequest& message) override;
  bool AskYesNo(const Question& question) override;
  std::optional<std::string> AskOpenPath(const FileDialogRequest& request) override;
  std::optional<std::string> AskSavePath(const FileDialogRequest& request) override;
  std::optional<PixelSize> LoadPicture(const std::string& path) override;
  JpegResult EncodeJpeg(const std::string& source, int quality, std::string& bytes) override;
  void StartRedrawTimer(int milliseconds) override;
  void StopRedrawTimer() override;
  void StartLoadTimer(int milliseconds) override;
  void ReadFrameAsync(std::function<FrameRead()> read,
                      std::function<void(FrameRead)> done) override;
  void StartPlayTimer(int milliseconds) override;
  void StopPlayTimer() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  template <class Fn>
  void Forward(Fn fn) {
    fn();
    Sync();
  }
  void Sync();
  void BuildControls();
  void BuildVideoSettings();
  void BuildCommandButtons();
  void BuildPlayerControls();
  // The video player (digitizer_window_player.cpp).
  void ConnectPlayerControls();
  void SyncPlayer();
  QPushButton* Button(const char* name, const char* caption, const char* tip);
  void Place(QWidget* widget, double left, double top, double width, double height);
  void Close();
  // "自動推定" (digitizer_window_pose.cpp).
  void BuildPoseButton();
  void SyncPoseButton();
  void OnProposeLandmarks();
  void OnProposeVideoFrames();
  PoseModel* LoadedPoseModel();

  MainController& main_;
  MainView& mainView_;
  CameraCapture camera_;
  DigitizerController controller_;
  std::function<void()> mainChanged_;
  DigitizerWidgets w_;
  std::map<QWidget*, QRectF> places_;  // design rectangles in twips
  QTimer timer1_, timer2_;
  std::string poseModelPath_;
  std::optional<PoseModel> poseModel_;  // loaded at the first "自動推定"
  std::string poseUnavailable_;         // why the model cannot be used; empty while it can
  QTimer playTimer_;
  VideoFrameReader reader_;  // destroyed first: no read comes back to a destroyed controller
};

}  // namespace lumbatec
