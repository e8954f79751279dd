// Proposing the landmarks on the frames of a video: every N-th frame of a range, one frame
// after another, the person followed from frame to frame.
#pragma once

#include <string>

#include "digitizer/pose_estimator.h"
#include "digitizer/pose_landmarks.h"
#include "digitizer/video_player.h"  // FrameSetName, the name of a frame's set
#include "digitizer/video_source.h"

namespace lumbatec {

// Frames first, first + every, first + 2 every, ... up to last (included).
struct PoseFrameRange {
  int first = 0;
  int last = 0;
  int every = 1;
};

// About two frames a second: half the frame rate, rounded, at least 1 (1 when the rate is
// unknown).
int DefaultPoseFrameStep(double framesPerSecond);
// The whole clip at the default step.
PoseFrameRange DefaultPoseFrameRange(const VideoSource& video);
// How many frames the range takes; 0 when it is empty or its step is below 1.
int PoseFrameCount(const PoseFrameRange& range);

struct ProposedVideoFrame {
  int frame = 0;
  bool found = false;
  LandmarkProposal proposal;  // when found
  std::string message;        // why not, otherwise
};

class PoseVideoRun {
 public:
  // The range is limited to the clip's frames.
  PoseVideoRun(VideoSource& video, PoseModel& model, PoseFrameRange range);

  int Total() const { return total_; }
  int Done() const { return done_; }
  bool Finished() const { return done_ >= total_; }
  // Reads and proposes the next frame of the range; call while not finished.
  ProposedVideoFrame Next();

 private:
  VideoSource& video_;
  PoseTracker tracker_;
  PoseFrameRange range_;
  int total_ = 0;
  int done_ = 0;
};

}  // namespace lumbatec
