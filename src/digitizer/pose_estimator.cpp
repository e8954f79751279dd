/*
 * Finds the person in a picture by running the network on the whole letterboxed picture and then
 * on the body's square from that result. The tracker reuses the previous frame's square and falls
 * back to the two passes when that fails. Every run whose person score is below kPersonFound is
 * turned into a failure.
 */
#include "digitizer/pose_estimator.h"

namespace lumbatec {

namespace {

Result<PoseResult> RunOnBody(PoseModel& model, const PoseImage& image, const PoseResult& found) {
  return model.Run(image, CalcBodyRegion(found.bodyCentre, found.bodyExtent));
}

Result<PoseResult> PersonOnly(Result<PoseResult> result) {
  // Example: a run that succeeded with score 0.3 becomes the no-person failure, so callers never
  // get keypoints of an absent person.
  if (result.IsOk() && result.Value().personScore < kPersonFound) {
    return Result<PoseResult>::Failure(kNoPersonMessage);
  }
  return result;
}

}  // namespace

Result<PoseResult> EstimatePose(PoseModel& model, const PoseImage& image) {
  const Result<PoseResult> whole =
      PersonOnly(model.Run(image, CalcLetterboxRegion(image.width, image.height)));
  if (!whole.IsOk()) return whole;
  return PersonOnly(RunOnBody(model, image, whole.Value()));
}

Result<PoseResult> PoseTracker::Next(const PoseImage& image) {
  Result<PoseResult> result = Result<PoseResult>::Failure(kNoPersonMessage);
  if (region_) result = PersonOnly(model_.Run(image, *region_));
  if (!result.IsOk()) result = EstimatePose(model_, image);
  if (result.IsOk()) {
    // On success the next frame's square follows the body just found; on failure region_ is
    // cleared, so the next frame starts again from the whole picture.
    region_ = CalcBodyRegion(result.Value().bodyCentre, result.Value().bodyExtent);
  } else {
    region_.reset();
  }
  return result;
}

}  // namespace lumbatec
