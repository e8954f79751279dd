// The six landmarks of the posture frame proposed from the pose network's keypoints, with
// the facing and a confidence for each landmark.
#pragma once

#include <array>

#include "digitizer/pose_keypoints.h"
#include "model/geometry.h"

namespace lumbatec {

inline constexpr int kProposedLandmarkCount = 6;

struct LandmarkProposal {
  // Head top, shoulder joint, greater trochanter, knee joint, ankle joint, load: fractions
  // of the picture's width and height from its top left corner, within 0..1.
  std::array<Point, kProposedLandmarkCount> points{};
  // 0..1 for each landmark; below kLandmarkConfident the analyst should check it first.
  std::array<double, kProposedLandmarkCount> confidence{};
  char facing = 'R';  // 'R' facing the right of the picture, 'L' the left
};

inline constexpr double kLandmarkConfident = 0.5;

// The side of the body facing the camera is the one whose shoulder, hip, knee and ankle
// are the more visible; its points give the four joints (the hip stands in for the greater
// trochanter). The head top lies where the line from the shoulder through the ear leaves
// the person mask; the load is the mean of both hands' wrist, index and pinky points; the
// facing follows the nose relative to the ears. A point outside the picture is moved onto
// its edge and gets confidence 0.
LandmarkProposal CalcLandmarkProposal(const PoseResult& pose, int width, int height);

// The last point inside the person mask on the ray from the ear away from the shoulder; the
// ear itself when it lies outside the mask or on the shoulder.
Point FindHeadTop(const PersonMask& mask, Point ear, Point shoulder);

}  // namespace lumbatec
