// The logic of the image digitizer window frmDG: the picture and its landmark figure,
// dragging the markers, base postures, the flip, the hand-off of the measured posture to
// the main window, still pictures, the camera, and saving a camera frame. The window calls
// the On... methods when something happens and then shows State(); the controller talks
// back only through DigitizerView and CaptureDevice. The working frame, the picture path
// and the requests it shares with the main window live in the main window's state.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "digitizer/capture_device.h"
#include "digitizer/digitizer_state.h"
#include "digitizer/digitizer_view.h"
#include "digitizer/posture_frame.h"
#include "digitizer/video_player.h"
#include "main_window/main_controller.h"
#include "model/geometry.h"

namespace lumbatec {

// Opens a video file as a source of frames; the message when it cannot.
using VideoOpener =
    std::function<Result<std::shared_ptr<VideoSource>>(const std::string& path)>;

class DigitizerController : private VideoPlayerHost {
 public:
  DigitizerController(DigitizerView& view, CaptureDevice& camera, MainController& main);

  const DigitizerState& State() const { return s_; }

  // The window's start: controls, devices, the built-in drawing and the figure.
  void OnWindowStart();

  // Mouse on the picture frame, in frame units.
  void OnMousePress(Point at);
  void OnMouseMove(Point at);
  void OnMouseRelease();

  void OnBasePostureChosen(int index);                // cmbBFrame
  void OnFlip();                                      // cmdRL "左右反転"
  void OnCameraAngleEdited(const std::string& text);  // txtCAng
  void OnCameraAngleSpin(SpinDirection direction);    // udCAng
  void OnDecide();                                    // cmdExec "決　定"
  void OnDecideAndSave();                             // cmdExecSave "決定＆保存"
  // "終　了", Esc or the close box: ends the preview, or hides the window; true when the
  // window is to hide.
  bool OnClose();
  void OnRedrawTimer();  // Timer1
  void OnLoadTimer();    // Timer2

  // Pictures (digitizer_pictures.cpp).
  void OnOpenFile();   // cmdDGFSet "ファイル読込"
  void OnSaveImage();  // cmdImgSave "イメージ保存"

  // The camera (digitizer_camera.cpp).
  void OnVideoInput();             // cmdVC "ビデオ入力" / "キャプチャ"
  void OnDeviceChosen(int index);  // cmbDevice
  void OnFormatSettings();         // cmdVFormat "画面"
  void OnSourceSettings();         // cmdVInput "入力"

  // "自動推定" (digitizer_proposals.cpp): the landmarks and the facing the pose model
  // proposes on the shown picture become the frame; the unsure ones are drawn hollow until
  // the analyst moves them.
  void OnLandmarksProposed(const PostureFrame& frame, Facing facing,
                           const std::array<bool, kLandmarkCount>& unsure);

  // The video player (digitizer_video.cpp).
  void OnPlay();                 // cmdPlay "再生"
  void OnReversePlay();          // cmdRPlay "逆再生"
  void OnStopPlayer();           // cmdStopPause "停止"
  void OnFirstFrame();           // cmdTop "先頭"
  void OnLastFrame();            // cmdBottom "最後"
  void OnPreviousFrame();        // cmdBFrame "前フレーム"
  void OnNextFrame();            // cmdNFrame "次フレーム"
  void OnFrameScroll(int value);  // hsFramePosition
  void OnPlayTick();             // the playback timer
  // Labels, scroll bar and status of the player, for the window to show.
  const VideoPlayer& Player() const { return player_; }
  // The video whose frame is shown; empty when none is.
  const std::string& VideoPath() const { return videoPath_; }
  // Videos open with FFmpeg unless a test gives a source of its own.
  void UseVideoOpener(VideoOpener opener) { openVideo_ = std::move(opener); }

  // The name "決定＆保存" stores the set under: the picture file's name, or a video frame's
  // number as six digits.
  std::string ProposedName() const;
  // Fractions of the picture for a point of the frame, and back.
  LandmarkPoint FractionAt(Point at) const;
  Point PointOf(LandmarkPoint fraction) const;

 private:
  PostureFrame Frame() const;
  void SetFrame(const PostureFrame& frame);
  Facing CurrentFacing() const;
  void ApplyBaseFrame(int index);
  void DrawFrame();
  void Measure(bool store);

  bool ShowPicture();
  // ShowPicture, FitFrameToPicture and DrawFrame; a message when the picture cannot be shown.
  bool ShowPictureFittedAndDrawn();
  bool IsCameraFrameShown() const;
  std::string CameraFramePath() const;
  void SetUpDevices();
  void SelectDevice(int index);
  void EndPreview();

  // Videos (digitizer_video.cpp).
  bool OpenVideo();
  bool IsVideoFrameShown() const;
  std::string VideoFramePath() const;
  void StopPlayer();
  void CloseVideo();
  void AfterPlayerCall();
  // Writes the frame as "avitmp.bmp" and shows it as the picture.
  bool ShowVideoFrameFile(const VideoFrame& image);
  void SetPictureSize(PixelSize size);
  void ShowSetOfFrame(int frame);
  // The redraw request's step for a video: the frame a set's digits name, if the clip has it.
  void ShowFrameOfProposedName();
  // VideoPlayerHost.
  void ReadFrameAsync(std::function<FrameRead()> read,
                      std::function<void(FrameRead)> done) override;
  double Now() const override;
  void StartPlayTimer(int milliseconds) override;
  void StopPlayTimer() override;
  void ShowPassingFrame(const VideoFrame& image) override;
  void ShowFrameAtRest(int frame, const VideoFrame& image) override;

  DigitizerView& view_;
  CaptureDevice& camera_;
  MainController& main_;
  MainState& m_;
  DigitizerState s_;
  PostureFrame proposed_;  // the frame as "自動推定" proposed it
  VideoOpener openVideo_;
  VideoPlayer player_{*this};
  std::string videoPath_;  // the video whose frame is shown
};

}  // namespace lumbatec
