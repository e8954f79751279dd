#include "digitizer/pose_region.h"

#include <algorithm>
#include <cmath>

namespace lumbatec {

namespace {

constexpr double kHalfInput = kPoseInputSize / 2.0;
// The body's crop reaches a quarter beyond the circle through the extent point, so that
// limbs stretched beyond it stay in view.
constexpr double kBodyRegionMargin = 1.25;

}  // namespace

PoseRegion CalcLetterboxRegion(int width, int height) {
  return {{width / 2.0, height / 2.0}, static_cast<double>(std::max(width, height)), 0};
}

PoseRegion CalcBodyRegion(Point centre, Point extent) {
  const double dx = extent.x - centre.x;
  const double dy = extent.y - centre.y;
  // The square's -y axis, (sin a, -cos a), points from the centre to the extent point.
  return {centre, kBodyRegionMargin * 2 * std::hypot(dx, dy), std::atan2(dx, -dy)};
}

Point RegionToPicture(const PoseRegion& region, Point input) {
  const double scale = region.side / kPoseInputSize;
  const double u = (input.x - kHalfInput) * scale;
  const double v = (input.y - kHalfInput) * scale;
  const double c = std::cos(region.angle);
  const double s = std::sin(region.angle);
  return {region.centre.x + u * c - v * s, region.centre.y + u * s + v * c};
}

Point PictureToRegion(const PoseRegion& region, Point picture) {
  const double scale = region.side / kPoseInputSize;
  const double dx = picture.x - region.centre.x;
  const double dy = picture.y - region.centre.y;
  const double c = std::cos(region.angle);
  const double s = std::sin(region.angle);
  return {kHalfInput + (dx * c + dy * s) / scale, kHalfInput + (-dx * s + dy * c) / scale};
}

}  // namespace lumbatec
