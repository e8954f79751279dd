/*
 * Handles the landmark frame in picture fractions: conversion to and from a flat array of twelve
 * values, facing text, and placing frames in the picture. The four base postures are built once
 * from templates, each scaled into the picture's middle by CentredFrame. FitFrameToPicture uses
 * the same scaling on a frame with a point outside 0..1. FlipFrame and ApplyBaseFrame mirror a
 * frame horizontally for the other facing.
 */
#include "digitizer/posture_frame.h"

#include <algorithm>
#include <cmath>

namespace lumbatec {
namespace {

struct Extent {
  double xmin, xmax, ymin, ymax;
};

Extent ExtentOf(const PostureFrame& frame) {
  Extent e{frame.points[0].X, frame.points[0].X, frame.points[0].Y, frame.points[0].Y};
  for (const LandmarkPoint& p : frame.points) {
    e.xmin = std::min(e.xmin, p.X);
    e.xmax = std::max(e.xmax, p.X);
    e.ymin = std::min(e.ymin, p.Y);
    e.ymax = std::max(e.ymax, p.Y);
  }
  return e;
}

// Scales the figure about its centre into the middle of the picture so that its larger
// extent covers 70 % of it.
PostureFrame CentredFrame(const PostureFrame& frame) {
  const Extent e = ExtentOf(frame);
  // Example: a figure 0.35 tall and 0.2 wide gives s = 0.5, so it becomes 0.7 tall and 0.4 wide
  // around 0.5; one scale for both axes keeps the figure's proportions.
  const double sy = (e.ymax - e.ymin) / 0.7;
  const double sx = (e.xmax - e.xmin) / 0.7;
  double s = sy > sx ? sy : sx;
  if (!(s > 0)) s = 1;  // all points on one spot: that spot goes to the centre
  PostureFrame out;
  for (int i = 0; i < kLandmarkCount; ++i) {
    out.points[i].X = (frame.points[i].X - (e.xmin + e.xmax) / 2) / s + 0.5;
    out.points[i].Y = (frame.points[i].Y - (e.ymin + e.ymax) / 2) / s + 0.5;
  }
  return out;
}

// The four templates in template units: x forward for a worker facing right, y downward,
// the ankle at the origin in templates 0, 1 and 3.
constexpr double kTemplates[kBasePostureCount][kLandmarkCount][2] = {
    {{3, -7}, {1.5, -6.5}, {-1, -4}, {1, -2}, {0, 0}, {3, -4}},          // 中腰
    {{3, -7}, {1.5, -6.5}, {-1.5, -5}, {-0.75, -2.5}, {0, 0}, {3, -4}},  // 前屈
    {{-2, -7}, {-2, -6}, {-2, -4}, {1, -4}, {0.5, -1}, {0.5, -5}},       // 座位
    {{0, -7}, {0, -6}, {0, -3}, {0, -1.5}, {0, 0}, {1.5, -4.5}},         // 立位
};

std::array<PostureFrame, kBasePostureCount> MakeBaseFrames() {
  std::array<PostureFrame, kBasePostureCount> frames;
  for (int t = 0; t < kBasePostureCount; ++t) {
    PostureFrame raw;
    for (int i = 0; i < kLandmarkCount; ++i)
      raw.points[i] = {kTemplates[t][i][0], kTemplates[t][i][1]};
    // Example: template 0 spans 4 units across and 7 down, so s = 10, and it covers 0.3..0.7
    // across and 0.15..0.85 down.
    frames[t] = CentredFrame(raw);
  }
  return frames;
}

}  // namespace

Facing FacingFromText(const std::string& text) {
  // Any text other than "L", the empty string included, reads as right.
  return text == "L" ? Facing::Left : Facing::Right;
}

const char* FacingText(Facing facing) { return facing == Facing::Left ? "L" : "R"; }

Facing Flipped(Facing facing) { return facing == Facing::Left ? Facing::Right : Facing::Left; }

std::array<double, 12> LandmarkValues(const PostureFrame& frame) {
  std::array<double, 12> values{};
  for (int i = 0; i < kLandmarkCount; ++i) {
    // The order is X0, Y0, X1, Y1, ...; FrameFromValues reads the same order.
    values[2 * i] = frame.points[i].X;
    values[2 * i + 1] = frame.points[i].Y;
  }
  return values;
}

PostureFrame FrameFromValues(const std::array<double, 12>& values) {
  PostureFrame frame;
  for (int i = 0; i < kLandmarkCount; ++i) frame.points[i] = {values[2 * i], values[2 * i + 1]};
  return frame;
}

bool IsEmptyFrame(const PostureFrame& frame) {
  double sum = 0;
  for (const LandmarkPoint& p : frame.points) sum += std::abs(p.X) + std::abs(p.Y);
  // The sum is exactly 0 only when every coordinate is 0.
  return sum == 0;
}

const PostureFrame& BasePostureFrame(int index) {
  static const std::array<PostureFrame, kBasePostureCount> frames = MakeBaseFrames();
  // An index out of range is clamped: -1 gives template 0 and 7 gives template 3. The frames are
  // built on the first call.
  return frames[std::clamp(index, 0, kBasePostureCount - 1)];
}

void FitFrameToPicture(PostureFrame& frame) {
  const bool inside = std::all_of(
      frame.points.begin(), frame.points.end(),
      [](const LandmarkPoint& p) { return p.X >= 0 && p.X <= 1 && p.Y >= 0 && p.Y <= 1; });
  // A frame already inside 0..1 keeps its size and place; only one with a point outside is
  // rescaled.
  if (!inside) frame = CentredFrame(frame);
}

void FlipFrame(PostureFrame& frame, Facing& facing) {
  facing = Flipped(facing);
  const Extent e = ExtentOf(frame);
  // Mirrors about the extent's horizontal centre and moves that centre to 0.5; example: x 0.2 and
  // 0.4 (centre 0.3) become 0.6 and 0.4.
  for (LandmarkPoint& p : frame.points) p.X = 0.5 - (p.X - (e.xmin + e.xmax) / 2);
}

void ApplyBaseFrame(PostureFrame& frame, int index, Facing facing) {
  frame = BasePostureFrame(index);
  if (facing == Facing::Left) {
    double mean = 0;
    for (const LandmarkPoint& p : frame.points) mean += p.X;
    mean /= kLandmarkCount;
    // Mirrors about the mean x rather than the extent's centre, so the frame can land off the
    // middle; FitFrameToPicture rescales it only if a point has left 0..1.
    for (LandmarkPoint& p : frame.points) p.X = 2 * mean - p.X;
  }
  FitFrameToPicture(frame);
}

}  // namespace lumbatec
