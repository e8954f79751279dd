// What the pose network finds in one picture: 33 body keypoints with their visibility, the
// two points that place the body's crop for the next pass, and the person mask; all in
// picture pixels (see pose_region.h for the coordinates).
#pragma once

#include <array>
#include <vector>

#include "digitizer/pose_region.h"
#include "model/geometry.h"

namespace lumbatec {

inline constexpr int kPoseKeypointCount = 33;

// The keypoints this program uses, by their index in the network's output. "Left" and
// "right" are the person's own sides.
enum PoseKeypointIndex : int {
  kPoseNose = 0,
  kPoseLeftEar = 7,
  kPoseRightEar = 8,
  kPoseLeftShoulder = 11,
  kPoseRightShoulder = 12,
  kPoseLeftWrist = 15,
  kPoseRightWrist = 16,
  kPoseLeftPinky = 17,
  kPoseRightPinky = 18,
  kPoseLeftIndex = 19,
  kPoseRightIndex = 20,
  kPoseLeftHip = 23,
  kPoseRightHip = 24,
  kPoseLeftKnee = 25,
  kPoseRightKnee = 26,
  kPoseLeftAnkle = 27,
  kPoseRightAnkle = 28,
};

struct PoseKeypoint {
  Point at;               // picture pixels
  double visibility = 0;  // 0..1, how sure the network is that the point is in view
};

// The network's person mask over the region it saw: size x size cells, row by row, each
// the probability (0..1) that the cell shows the person.
struct PersonMask {
  PoseRegion region;
  int size = 0;
  std::vector<float> cells;
};

// The mask's value at a picture point; 0 outside the region.
double MaskValueAt(const PersonMask& mask, Point picture);

struct PoseResult {
  std::array<PoseKeypoint, kPoseKeypointCount> keypoints{};
  Point bodyCentre;        // picture pixels, the middle of the hips
  Point bodyExtent;        // picture pixels, a point on a circle around the body
  double personScore = 0;  // 0..1, how sure the network is that a person is in view
  PoseRegion region;       // the square of the picture the network saw
  PersonMask mask;
};

// The person score from which a person counts as found.
inline constexpr double kPersonFound = 0.5;
inline constexpr char kNoPersonMessage[] = "画像の中に人物が見つかりません";

}  // namespace lumbatec
