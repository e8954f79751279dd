/*
 * Steps through the frames of a range, one per call. The range is clipped to the clip's frames on
 * construction, and each Next reads frame first + done × every, feeds it to the tracker and turns
 * the pose into a landmark proposal. A frame that cannot be read resets the tracker, so the next
 * frame starts from the whole picture.
 */
#include "digitizer/pose_video.h"

#include <algorithm>
#include <cmath>

namespace lumbatec {

int DefaultPoseFrameStep(double framesPerSecond) {
  if (!(framesPerSecond > 0) || !std::isfinite(framesPerSecond)) return 1;
  // Example: 29.97 frames a second gives lround(14.985) = 15; 1 gives lround(0.5) = 1; 0.5 gives
  // 0, raised to 1. The cap at 1e6 keeps the conversion to int in range.
  return std::max(1, static_cast<int>(std::lround(std::min(framesPerSecond, 1e6) / 2)));
}

PoseFrameRange DefaultPoseFrameRange(const VideoSource& video) {
  return {0, video.FrameCount() - 1, DefaultPoseFrameStep(video.FramesPerSecond())};
}

int PoseFrameCount(const PoseFrameRange& range) {
  if (range.every < 1 || range.first < 0 || range.last < range.first) return 0;
  // Example: first 0, last 100, every 15 gives 100 / 15 + 1 = 7 frames: 0, 15, ..., 90.
  return (range.last - range.first) / range.every + 1;
}

PoseVideoRun::PoseVideoRun(VideoSource& video, PoseModel& model, PoseFrameRange range)
    : video_(video), tracker_(model), range_(range) {
  range_.first = std::max(range_.first, 0);
  // A clip with no frames gives last = -1, so the range is empty and the total is 0.
  range_.last = std::min(range_.last, video.FrameCount() - 1);
  total_ = PoseFrameCount(range_);
}

ProposedVideoFrame PoseVideoRun::Next() {
  ProposedVideoFrame result;
  result.frame = range_.first + done_ * range_.every;
  // done_ is counted before the read, so a frame that fails still moves the run toward Finished.
  ++done_;
  const Result<VideoFrame> frame = video_.Read(result.frame);
  if (!frame.IsOk()) {
    tracker_.Reset();
    result.message = frame.Message();
    return result;
  }
  const VideoFrame& f = frame.Value();
  // Rows are taken as packed 32-bit words, 4 × width bytes apart.
  const PoseImage image{reinterpret_cast<const std::uint8_t*>(f.pixels.data()), f.width, f.height,
                        4 * f.width, PixelLayout::kXrgb32};
  const Result<PoseResult> pose = tracker_.Next(image);
  // The tracker has already cleared its region on a failed pose; only the message is passed on.
  if (!pose.IsOk()) {
    result.message = pose.Message();
    return result;
  }
  result.found = true;
  result.proposal = CalcLandmarkProposal(pose.Value(), f.width, f.height);
  return result;
}

}  // namespace lumbatec
