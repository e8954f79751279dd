// The names of the video capture devices the system offers, in device order; empty on a
// machine without a camera.
#pragma once

#include <string>
#include <vector>

namespace lumbatec {

std::vector<std::string> CaptureDeviceNames();

}  // namespace lumbatec
