/*
 * Turns the network's keypoints into the proposed landmarks. The side of the body facing the
 * camera is picked by the visibility of its joints; that side gives the joints, a walk outward
 * from the ear through the person mask gives the head top, and the hand points are averaged for
 * the load. Every point is then turned into a fraction of the picture and clamped into it.
 * FindHeadTop and HeadTop use the same kInsideMask threshold as the test for a point being on the
 * person.
 */
#include "digitizer/pose_landmarks.h"

#include <algorithm>
#include <cmath>

namespace lumbatec {

namespace {

constexpr double kInsideMask = 0.5;  // mask value from which a cell shows the person

struct SideIndices {
  int ear, shoulder, hip, knee, ankle;
};
constexpr SideIndices kLeftSide{kPoseLeftEar, kPoseLeftShoulder, kPoseLeftHip, kPoseLeftKnee,
                                kPoseLeftAnkle};
constexpr SideIndices kRightSide{kPoseRightEar, kPoseRightShoulder, kPoseRightHip, kPoseRightKnee,
                                 kPoseRightAnkle};
constexpr int kHandPoints[] = {kPoseLeftWrist,  kPoseRightWrist, kPoseLeftPinky,
                               kPoseRightPinky, kPoseLeftIndex,  kPoseRightIndex};

double SideVisibility(const PoseResult& pose, const SideIndices& side) {
  const auto& k = pose.keypoints;
  // The ear is left out of the sum, so only the four joints decide the side.
  return k[side.shoulder].visibility + k[side.hip].visibility + k[side.knee].visibility +
         k[side.ankle].visibility;
}

// Ties go to the left side.
const SideIndices& SideFacingCamera(const PoseResult& pose) {
  return SideVisibility(pose, kRightSide) > SideVisibility(pose, kLeftSide) ? kRightSide
                                                                            : kLeftSide;
}

PoseKeypoint HandsMean(const PoseResult& pose) {
  PoseKeypoint mean;
  for (int i : kHandPoints) {
    mean.at.x += pose.keypoints[i].at.x;
    mean.at.y += pose.keypoints[i].at.y;
    mean.visibility += pose.keypoints[i].visibility;
  }
  // The visibility is averaged as well, so a poorly seen hand lowers the load's confidence.
  const double n = std::size(kHandPoints);
  return {{mean.at.x / n, mean.at.y / n}, mean.visibility / n};
}

PoseKeypoint HeadTop(const PoseResult& pose, const SideIndices& side) {
  const PoseKeypoint& ear = pose.keypoints[side.ear];
  const PoseKeypoint& shoulder = pose.keypoints[side.shoulder];
  // When the ear lies outside the mask, FindHeadTop returns the ear unmoved, so the head top gets
  // confidence 0; otherwise it gets the weaker of the ear's and shoulder's visibility.
  const bool earInMask = MaskValueAt(pose.mask, ear.at) >= kInsideMask;
  return {FindHeadTop(pose.mask, ear.at, shoulder.at),
          earInMask ? std::min(ear.visibility, shoulder.visibility) : 0.0};
}

}  // namespace

Point FindHeadTop(const PersonMask& mask, Point ear, Point shoulder) {
  const double length = Distance(shoulder, ear);
  if (mask.size <= 0 || length == 0 || MaskValueAt(mask, ear) < kInsideMask) return ear;
  // Half a mask cell a step; the ray leaves the square region within its diagonal.
  const double step = mask.region.side / mask.size / 2;
  const double dx = (ear.x - shoulder.x) / length * step;
  const double dy = (ear.y - shoulder.y) / length * step;
  const int maxSteps = 3 * mask.size;
  Point top = ear;
  for (int i = 1; i <= maxSteps; ++i) {
    const Point next = Along(ear, i, dx, dy);
    // The walk stops at the first point below the threshold, so a gap in the mask ends the head
    // there even if the mask resumes beyond it.
    if (MaskValueAt(mask, next) < kInsideMask) break;
    top = next;
  }
  return top;
}

LandmarkProposal CalcLandmarkProposal(const PoseResult& pose, int width, int height) {
  const SideIndices& side = SideFacingCamera(pose);
  const auto& k = pose.keypoints;
  const PoseKeypoint found[kProposedLandmarkCount] = {HeadTop(pose, side), k[side.shoulder],
                                                      k[side.hip],         k[side.knee],
                                                      k[side.ankle],       HandsMean(pose)};
  LandmarkProposal proposal;
  for (int i = 0; i < kProposedLandmarkCount; ++i) {
    // Example: a point at x = 1000 in a 960-pixel-wide picture gives 1.04, which is clamped to 1,
    // and the landmark gets confidence 0.
    const Point fraction{found[i].at.x / width, found[i].at.y / height};
    const Point inside{std::clamp(fraction.x, 0.0, 1.0), std::clamp(fraction.y, 0.0, 1.0)};
    const bool moved = inside.x != fraction.x || inside.y != fraction.y;
    proposal.points[i] = inside;
    proposal.confidence[i] = moved ? 0.0 : found[i].visibility;
  }
  const double earsX = (k[kPoseLeftEar].at.x + k[kPoseRightEar].at.x) / 2;
  // Both ears are used whichever side was chosen; a nose exactly above the ears' midpoint gives
  // 'R'.
  proposal.facing = k[kPoseNose].at.x >= earsX ? 'R' : 'L';
  return proposal;
}

}  // namespace lumbatec
