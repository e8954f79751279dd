// Turning a decoded FFmpeg frame into the program's VideoFrame: colour conversion to
// 0xffRRGGBB pixels and the rotation a phone records in the clip. Internal to the FFmpeg
// video source.
#pragma once

extern "C" {
#include <libavformat/avformat.h>
}

#include "digitizer/video_source.h"

struct SwsContext;

namespace lumbatec {

// Quarter turns counterclockwise that make the stream's frames upright (0 to 3), from the
// display matrix the container stores.
int UprightQuarterTurns(const AVStream& stream);

// Turns an image counterclockwise by quarter turns.
VideoFrame TurnCounterclockwise(const VideoFrame& image, int quarterTurns);

// Converts decoded frames, keeping one scaler set up for the clip's frame format.
class FrameImageConverter {
 public:
  explicit FrameImageConverter(int quarterTurns) : quarterTurns_(quarterTurns) {}
  ~FrameImageConverter();
  FrameImageConverter(const FrameImageConverter&) = delete;
  FrameImageConverter& operator=(const FrameImageConverter&) = delete;

  // The upright image of the frame; a failure when its pixel format cannot be converted.
  Result<VideoFrame> Convert(const AVFrame& frame);

 private:
  int quarterTurns_;
  SwsContext* scaler_ = nullptr;
};

}  // namespace lumbatec
