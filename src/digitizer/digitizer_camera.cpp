// The digitizer's camera: the device list, the settings dialogs, the live preview and the
// capture of a frame into "tmp.bmp" in the program folder.
#include "digitizer/digitizer_controller.h"

namespace lumbatec {

void DigitizerController::SetUpDevices() {
  DigitizerControls& e = s_.enabled;
  e.videoInput = e.formatSettings = e.sourceSettings = e.deviceList = false;
  int& device = m_.settings.VideoDevice;
  if (device < 0) return;
  s_.devices = camera_.DeviceNames();
  if (s_.devices.empty()) {
    device = -1;
    return;
  }
  if (device > static_cast<int>(s_.devices.size()) - 1) device = 0;
  SelectDevice(device);
  e.videoInput = e.deviceList = true;
}

void DigitizerController::SelectDevice(int index) {
  const CaptureFeatures features = camera_.Select(index);
  s_.device = index;
  s_.enabled.formatSettings = features.formatDialog;
  s_.enabled.sourceSettings = features.sourceDialog;
  // A device chosen during the preview shows its own live picture.
  if (s_.preview) camera_.SetPreview(true);
}

void DigitizerController::OnDeviceChosen(int index) {
  if (!m_.UiReady || index < 0 || index >= static_cast<int>(s_.devices.size())) return;
  m_.settings.VideoDevice = index;
  SelectDevice(index);
}

void DigitizerController::OnFormatSettings() { camera_.ShowFormatDialog(); }

void DigitizerController::OnSourceSettings() { camera_.ShowSourceDialog(); }

void DigitizerController::OnVideoInput() {
  StopPlayer();
  DigitizerControls& e = s_.enabled;
  if (!s_.preview) {
    e.fileOpen = e.cameraAngle = e.basePosture = e.decide = e.flip = e.imageSave = false;
    s_.preview = true;
    s_.videoButtonCaption = "キャプチャ";
    camera_.SetPreview(true);
    return;
  }
  const bool saved = camera_.SaveFrame(CameraFramePath());
  EndPreview();
  if (!saved) {
    view_.ShowMessage({kProgramName, "カメラの画像を取り込めませんでした", MessageIcon::Warning});
    return;
  }
  const std::string earlier = m_.digitizer.picturePath;
  m_.digitizer.picturePath = CameraFramePath();
  if (!ShowPictureFittedAndDrawn()) m_.digitizer.picturePath = earlier;
}

void DigitizerController::EndPreview() {
  DigitizerControls& e = s_.enabled;
  e.fileOpen = e.cameraAngle = e.basePosture = e.decide = e.flip = true;
  // "イメージ保存" waits for the next picture (a capture shows one at once).
  e.imageSave = false;
  s_.preview = false;
  s_.videoButtonCaption = "ビデオ入力";
  camera_.SetPreview(false);
}

}  // namespace lumbatec
