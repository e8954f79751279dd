// The video source on FFmpeg: exact frame n of AVI, MP4, MOV, MPEG program streams, MKV and
// whatever else FFmpeg decodes, with recently decoded frames kept so that stepping back is
// cheap.
//
// Frame n is the frame whose timestamp is that of frame 0 plus n frame durations; frame 0's
// timestamp is taken from the first frame decoded, before any seek, because containers shift
// timestamps (AVI with B-frames by the reorder delay). Random access seeks back to a key
// frame and decodes forward, seeking further back when a demuxer lands past the frame.
#pragma once

#include <memory>
#include <string>

#include "digitizer/video_source.h"

namespace lumbatec {

class FfmpegVideoSource : public VideoSource {
 public:
  // Opens the clip (a UTF-8 path) and decodes its first frame; the message when the file is
  // no video that can be decoded.
  static Result<std::unique_ptr<FfmpegVideoSource>> Open(const std::string& path);
  ~FfmpegVideoSource() override;

  int FrameCount() const override;
  double FramesPerSecond() const override;
  int Width() const override;
  int Height() const override;
  Result<VideoFrame> Read(int n) override;

 private:
  struct Impl;
  explicit FfmpegVideoSource(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace lumbatec
