// A video clip addressed by frame number: the seam between the digitizer's player and the
// decoder. Frames are numbered from 0 in the order they are shown; Read(n) gives exactly
// frame n, whichever frame was read before.
#pragma once

#include <cstdint>
#include <vector>

#include "workbook/file_result.h"

namespace lumbatec {

// One frame as an image at its own pixel size, turned upright when the clip says it was
// recorded rotated.
struct VideoFrame {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xffRRGGBB, rows from the top, width per row

  std::uint32_t Pixel(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * width + x];
  }
};

class VideoSource {
 public:
  virtual ~VideoSource() = default;

  // Frames the clip holds. It may shrink after a read has found that a damaged file ends
  // early; frames below it stay readable.
  virtual int FrameCount() const = 0;
  // Frames per second; 0 when the clip does not tell.
  virtual double FramesPerSecond() const = 0;
  // Frame size after turning the frame upright.
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // Frame n, 0 <= n < FrameCount(); otherwise, or when it cannot be decoded, the message.
  virtual Result<VideoFrame> Read(int n) = 0;

  // Length of the clip in seconds: frame count / frames per second, 0 when the rate is
  // unknown.
  double ClipSeconds() const {
    const double fps = FramesPerSecond();
    return fps > 0 ? FrameCount() / fps : 0.0;
  }
};

}  // namespace lumbatec
