// Finding the person in a picture with the pose network: two passes on a still picture
// (the whole picture, then the body's square), and one pass a frame when following a
// person through a video.
#pragma once

#include <optional>

#include "digitizer/pose_keypoints.h"
#include "digitizer/pose_model.h"
#include "workbook/file_result.h"

namespace lumbatec {

// The keypoints of the second pass; a Japanese message when no person is found.
Result<PoseResult> EstimatePose(PoseModel& model, const PoseImage& image);

// Follows one person through the frames of a video: each frame's region is the body's
// square from the previous frame, so a frame takes one pass; the first frame, and a frame
// where the person is lost, take the two passes of EstimatePose.
class PoseTracker {
 public:
  explicit PoseTracker(PoseModel& model) : model_(model) {}

  Result<PoseResult> Next(const PoseImage& image);
  // Forgets the previous frame, after a jump in the video.
  void Reset() { region_.reset(); }

 private:
  PoseModel& model_;
  std::optional<PoseRegion> region_;
};

}  // namespace lumbatec
