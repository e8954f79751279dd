// The camera on Qt Multimedia: the video inputs the system lists, one of them selected,
// its live frames kept for the preview and for saving, and the two settings dialogs:
// "画面" chooses the picture format (size and frame rate) among those the device offers,
// "入力" the exposure and white balance the camera can adjust.
#pragma once

#include <QCamera>
#include <QImage>
#include <QMediaCaptureSession>
#include <QObject>
#include <QVideoSink>

#include <functional>
#include <memory>

#include "digitizer/capture_device.h"

class QWidget;

namespace lumbatec {

class CameraCapture : public QObject, public CaptureDevice {
  Q_OBJECT
 public:
  explicit CameraCapture(QWidget* dialogParent);
  ~CameraCapture() override;

  std::vector<std::string> DeviceNames() override;
  CaptureFeatures Select(int index) override;
  void SetPreview(bool on) override;
  bool SaveFrame(const std::string& path) override;
  void ShowFormatDialog() override;
  void ShowSourceDialog() override;

  const QImage& LastFrame() const { return lastFrame_; }
  // Called with each new live frame.
  std::function<void()> onFrame;

 private:
  bool HasSourceControls() const;

  QWidget* dialogParent_;
  std::unique_ptr<QCamera> camera_;
  QMediaCaptureSession session_;
  QVideoSink sink_;
  QImage lastFrame_;
};

}  // namespace lumbatec
