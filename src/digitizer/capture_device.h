// The video capture devices as the digitizer uses them: the list, one selected device, its
// live preview and the saving of its current frame.
#pragma once

#include <string>
#include <vector>

namespace lumbatec {

// The settings dialogs a device offers: its picture format ("画面") and its input
// controls ("入力").
struct CaptureFeatures {
  bool formatDialog = false;
  bool sourceDialog = false;
};

class CaptureDevice {
 public:
  virtual ~CaptureDevice() = default;

  // Device names in device order; empty without a camera.
  virtual std::vector<std::string> DeviceNames() = 0;
  // Selects device index (preview off) and tells which settings it offers.
  virtual CaptureFeatures Select(int index) = 0;
  virtual void SetPreview(bool on) = 0;
  // Saves the frame the preview shows as a BMP file; false when there is none or the file
  // cannot be written.
  virtual bool SaveFrame(const std::string& path) = 0;
  virtual void ShowFormatDialog() = 0;
  virtual void ShowSourceDialog() = 0;
};

}  // namespace lumbatec
