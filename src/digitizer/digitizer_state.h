// Everything the digitizer window shows: its controls, the picture and its place in the
// picture frame, and the landmark figure as a display list. Lengths are window units
// (twips, 15 to a pixel at the design size); the window scales them.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "digitizer/posture_frame.h"
#include "digitizer/video_source.h"
#include "presentation/display_list.h"

namespace lumbatec {

// The picture frame shpFrame, in which pictures, the player and the camera view are placed.
inline constexpr double kPictureFrameWidth = 5250;
inline constexpr double kPictureFrameHeight = 4050;
// The built-in drawing's size in pixels.
inline constexpr int kBuiltInDrawingWidth = 438;
inline constexpr int kBuiltInDrawingHeight = 486;

// Left, top, width and height of the displayed picture inside the picture frame.
struct PictureGeometry {
  double left = 0;
  double top = 0;
  double width = kPictureFrameWidth;
  double height = kPictureFrameHeight;
};

// Which picture the window shows.
enum class PictureKind { BuiltIn, StillFile, CameraFrame, VideoFrame };

struct DigitizerControls {
  bool fileOpen = true;         // cmdDGFSet "ファイル読込"
  bool cameraAngle = true;      // txtCAng and udCAng
  bool basePosture = true;      // cmbBFrame
  bool decide = true;           // cmdExec "決　定"
  bool decideSave = true;       // cmdExecSave "決定＆保存"
  bool flip = true;             // cmdRL "左右反転"
  bool imageSave = false;       // cmdImgSave "イメージ保存"
  bool videoInput = false;      // cmdVC
  bool formatSettings = false;  // cmdVFormat "画面"
  bool sourceSettings = false;  // cmdVInput "入力"
  bool deviceList = false;      // cmbDevice
  bool player = false;          // the player's controls, scroll bar and labels
};

struct DigitizerState {
  std::string caption = "画像計測";
  DigitizerControls enabled;
  std::string videoButtonCaption = "ビデオ入力";  // cmdVC: "キャプチャ" during the preview
  int basePosture = 0;                            // cmbBFrame's entry
  std::string cameraAngleText = "90";             // txtCAng
  std::vector<std::string> devices;               // cmbDevice's entries
  int device = -1;                                // its selected entry

  PictureKind picture = PictureKind::BuiltIn;
  PictureGeometry geometry;
  bool preview = false;  // the camera's live picture replaces the picture
  bool dragging = false;
  int dragged = -1;    // landmark index while dragging
  // Landmarks that "自動推定" proposed with a low confidence: their markers are drawn hollow
  // while they stay where they were proposed.
  std::array<bool, kLandmarkCount> unsure{};
  DisplayList figure;  // the lines and markers over the picture, in frame units
  // A video frame shown over the picture while the player moves; none at rest.
  std::shared_ptr<const VideoFrame> passingFrame;
};

}  // namespace lumbatec
