// The landmark frame of a posture: six points on the worker in a picture, held as fractions
// of the displayed picture's width and height, with the facing of the worker. The base
// frames that start a figure, and the flip and fit operations on a frame.
#pragma once

#include <array>
#include <string>

namespace lumbatec {

// The landmarks in their fixed order (also the order of the workbook's landmark columns).
enum Landmark { Head = 0, Shoulder = 1, Trochanter = 2, Knee = 3, Ankle = 4, Load = 5 };
inline constexpr int kLandmarkCount = 6;

// A point as fractions of the displayed picture: X from its left edge (0..1), Y from its
// top edge (0..1, growing downward).
struct LandmarkPoint {
  double X = 0;
  double Y = 0;
  friend bool operator==(const LandmarkPoint&, const LandmarkPoint&) = default;
};

struct PostureFrame {
  std::array<LandmarkPoint, kLandmarkCount> points{};
  friend bool operator==(const PostureFrame&, const PostureFrame&) = default;
};

// The worker faces the right of the picture (forward is increasing X) or the left.
enum class Facing { Right, Left };

// "L" is left; anything else is right, the default facing.
Facing FacingFromText(const std::string& text);
const char* FacingText(Facing facing);  // "R" or "L"
Facing Flipped(Facing facing);

// The frame as the workbook stores it (XpHead, YpHead, ... XpLoad, YpLoad) and back.
std::array<double, 12> LandmarkValues(const PostureFrame& frame);
PostureFrame FrameFromValues(const std::array<double, 12>& values);

// No landmarks: the sum of |X| + |Y| over the six points is 0.
bool IsEmptyFrame(const PostureFrame& frame);

// The base posture frames, by their place in the list "中腰", "前屈", "座位", "立位".
inline constexpr int kBasePostureCount = 4;
inline constexpr std::array<const char*, kBasePostureCount> kBasePostureNames = {"中腰", "前屈",
                                                                                 "座位", "立位"};
// Index 0..3, already in picture fractions: centred, filling 70 % of the picture in the
// figure's larger extent.
const PostureFrame& BasePostureFrame(int index);

// These change the frame in place; the digitizer redraws the figure after them.
// A frame that reaches outside 0..1 comes back centred in the picture, 70 % of the picture
// in its larger extent; a frame inside (bounds included, an empty frame too) stays as it is.
void FitFrameToPicture(PostureFrame& frame);
// Mirrors the figure, centred horizontally on the picture, and toggles the facing.
void FlipFrame(PostureFrame& frame, Facing& facing);
// Replaces the frame by base frame index (0..3), mirrored about its mean X for facing
// left, then fitted into the picture.
void ApplyBaseFrame(PostureFrame& frame, int index, Facing facing);

}  // namespace lumbatec
