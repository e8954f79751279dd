// Windows bitmap files of video frames: "avitmp.bmp", the frame the digitizer shows, which
// "イメージ保存" copies or encodes.
#pragma once

#include <string>

#include "digitizer/video_source.h"

namespace lumbatec {

// The bytes of a 24-bit bitmap file of the frame (rows bottom-up, each padded to 4 bytes).
std::string BitmapFileBytes(const VideoFrame& frame);

}  // namespace lumbatec
