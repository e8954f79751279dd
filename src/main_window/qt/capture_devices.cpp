/*
 * Collects each video input's description from QMediaDevices::videoInputs, in that order, as
 * standard strings.
 */
#include "main_window/qt/capture_devices.h"

#include <QCameraDevice>
#include <QMediaDevices>

namespace lumbatec {

std::vector<std::string> CaptureDeviceNames() {
  std::vector<std::string> names;
  for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
    names.push_back(device.description().toStdString());
  }
  return names;
}

}  // namespace lumbatec
