/*
 * Stores a video frame's proposal through the main window's state. The proposal becomes a posture
 * frame and a facing, MeasurePosture turns them into a posture, and the frame, facing, camera
 * angle and model parameters are written into the state. The result is checked against the model's
 * range, and the frame's name and store request are then set before OnHandOffTimer runs.
 * CountFrameSets tells beforehand how many stored sets a run would meet.
 */
#include "digitizer/pose_video_store.h"

#include <algorithm>
#include <cctype>

#include "digitizer/measure_posture.h"
#include "main_window/input_problem.h"

namespace lumbatec {

namespace {

bool HoldsName(const ParameterList& list, const std::string& name) {
  return std::any_of(list.sets.begin(), list.sets.end(),
                     [&](const StoredSet& set) { return set.Name == name; });
}

// The frame number a set name of six digits stands for; -1 for any other name.
int FrameOfName(const std::string& name) {
  // Example: "000120" gives 120, while "120", "00012a" or "frame1" give -1 and are never counted.
  if (name.size() != 6 || !std::all_of(name.begin(), name.end(),
                                       [](unsigned char c) { return std::isdigit(c) != 0; })) {
    return -1;
  }
  return std::stoi(name);
}

}  // namespace

PostureFrame ProposedFrame(const LandmarkProposal& proposal) {
  PostureFrame frame;
  for (int i = 0; i < kLandmarkCount; ++i) {
    // Only the points are copied; the confidences and the facing are not part of the frame.
    frame.points[i] = {proposal.points[i].x, proposal.points[i].y};
  }
  return frame;
}

Facing ProposedFacing(const LandmarkProposal& proposal) {
  return proposal.facing == 'L' ? Facing::Left : Facing::Right;
}

int CountFrameSets(const ParameterList& list, const PoseFrameRange& range) {
  // An empty range counts nothing, and this return also keeps a step below 1 away from the modulo
  // below.
  if (PoseFrameCount(range) == 0) return 0;
  return static_cast<int>(
      std::count_if(list.sets.begin(), list.sets.end(), [&](const StoredSet& s) {
        const int n = FrameOfName(s.Name);
        // Example: for 0..100 every 15, "000045" counts but "000050" and "000105" do not.
        return n >= range.first && n <= range.last && (n - range.first) % range.every == 0;
      }));
}

Result<bool> StoreProposedFrame(MainController& main, const ProposedVideoFrame& frame,
                                float cameraAngle, ExistingFrameSets existing) {
  MainState& m = main.MutableState();
  const std::string name = FrameSetName(frame.frame);
  // A frame without a pose, or one whose set exists under Keep, returns false before anything in
  // the state changes.
  if (!frame.found || (existing == ExistingFrameSets::Keep && HoldsName(m.list, name))) {
    return false;
  }
  const PostureFrame posture = ProposedFrame(frame.proposal);
  const Facing facing = ProposedFacing(frame.proposal);
  const Measurement measured = MeasurePosture(posture, facing, cameraAngle, m.model.working.Ht);
  if (!measured.ok) return Result<bool>::Failure(name + ": " + measured.message);
  // The working frame, facing, camera angle and parameters are written before the range check, so
  // they stay changed even when the check below rejects the frame.
  m.digitizer.postureFrame = LandmarkValues(posture);
  m.settings.BaseFacing = FacingText(facing);
  m.settings.CameraAngle = measured.posture.cameraAngle;
  PutMeasuredPosture(measured.posture, m.model.working);
  // A posture the model cannot take (a leg seen end-on can measure a hip angle beyond 360)
  // is reported for the frame and not stored.
  ParameterSet asCalculated = m.model.working;  // the window derives the hip angle
  // Rh is set on the copy only; the working set keeps the hip angle it has.
  asCalculated.Rh = LinkedHipAngle(asCalculated);
  if (const std::optional<InputProblem> problem = CheckModelRange(asCalculated)) {
    return Result<bool>::Failure(name + ": " + problem->message);
  }
  // The name and the two request flags are written into the state before OnHandOffTimer runs on
  // that same state.
  m.digitizer.proposedName = name;
  m.digitizer.storeRequest = true;
  m.digitizer.showOnlyRequest = false;
  main.OnHandOffTimer();
  return true;
}

}  // namespace lumbatec
