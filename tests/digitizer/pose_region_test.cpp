#include "digitizer/pose_region.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumbatec {
namespace {

void ExpectPoint(Point expected, Point actual, double tolerance = 1e-9) {
  EXPECT_NEAR(expected.x, actual.x, tolerance);
  EXPECT_NEAR(expected.y, actual.y, tolerance);
}

TEST(PoseRegion, LetterboxCentresThePictureOnItsLongerSide) {
  const PoseRegion wide = CalcLetterboxRegion(548, 342);
  ExpectPoint({0, 171 - 274}, RegionToPicture(wide, {0, 0}));
  ExpectPoint({548, 171 + 274}, RegionToPicture(wide, {256, 256}));
  const PoseRegion tall = CalcLetterboxRegion(100, 300);
  ExpectPoint({-100, 0}, RegionToPicture(tall, {0, 0}));
  ExpectPoint({200, 300}, RegionToPicture(tall, {256, 256}));
}

// The body's square is centred on the body and turned so that the extent point lies
// straight above the centre of the network's input, 1 / 2.5 of the side away.
TEST(PoseRegion, BodyRegionPutsTheExtentPointStraightUp) {
  const Point centre{300, 200};
  const struct {
    Point extent;
    double angleDegrees;
  } cases[] = {{{300, 100}, 0},
               {{400, 200}, 90},
               {{300, 300}, 180},
               {{200, 200}, -90},
               {{370.71067811865476, 129.28932188134524}, 45}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angleDegrees);
    const PoseRegion region = CalcBodyRegion(centre, c.extent);
    EXPECT_NEAR(250, region.side, 1e-9);
    EXPECT_NEAR(c.angleDegrees, region.angle * 180 / kPi, 1e-9);
    ExpectPoint(centre, RegionToPicture(region, {128, 128}));
    ExpectPoint({128, 128 - 256 / 2.5}, PictureToRegion(region, c.extent));
  }
}

TEST(PoseRegion, PictureToRegionUndoesRegionToPicture) {
  const PoseRegion region{{120.5, -40}, 333, 2.1};
  for (const Point input : {Point{0, 0}, Point{256, 17.25}, Point{-30, 400}}) {
    ExpectPoint(input, PictureToRegion(region, RegionToPicture(region, input)));
  }
  // Turned a quarter clockwise, the input's x axis runs down the picture.
  const PoseRegion quarter{{0, 0}, 256, kPi / 2};
  ExpectPoint({0, 10}, RegionToPicture(quarter, {138, 128}));
  ExpectPoint({-10, 0}, RegionToPicture(quarter, {128, 138}));
}

}  // namespace
}  // namespace lumbatec
