// A synthetic clip for the player's and the digitizer's tests: frame n is a 2 x 1 picture
// whose pixels carry n, so a test sees which frame it was given. It can pretend to be a
// cut-off file whose frames end earlier than its header says.
#pragma once

#include "digitizer/video_source.h"

namespace lumbatec::test {

class FakeVideoSource : public VideoSource {
 public:
  FakeVideoSource(int frameCount, double framesPerSecond, int framesHeld = -1)
      : frameCount_(frameCount),
        framesPerSecond_(framesPerSecond),
        framesHeld_(framesHeld < 0 ? frameCount : framesHeld) {}

  int FrameCount() const override { return frameCount_; }
  double FramesPerSecond() const override { return framesPerSecond_; }
  int Width() const override { return 2; }
  int Height() const override { return 1; }
  Result<VideoFrame> Read(int n) override {
    ++reads;
    if (n >= framesHeld_) frameCount_ = framesHeld_;
    if (n < 0 || n >= frameCount_) return Result<VideoFrame>::Failure("no such frame");
    return FrameImage(n);
  }

  static VideoFrame FrameImage(int n) {
    const auto pixel = 0xff000000u | static_cast<std::uint32_t>(n);
    return VideoFrame{2, 1, {pixel, pixel}};
  }
  static int NumberOf(const VideoFrame& frame) {
    return frame.pixels.empty() ? -1 : static_cast<int>(frame.pixels[0] & 0xffffffu);
  }

  int reads = 0;

 private:
  int frameCount_;
  double framesPerSecond_;
  int framesHeld_;
};

}  // namespace lumbatec::test
