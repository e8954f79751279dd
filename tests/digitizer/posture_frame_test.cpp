/*
 * Checks the posture frame helpers: base figures chosen by index, fitting a frame back into the
 * picture, mirroring, applying a base figure for a facing, the twelve workbook values, and reading
 * the facing from text. Frames hold six landmarks as fractions of the picture, so (0.5, 0.5) is
 * its centre.
 */
#include "digitizer/posture_frame.h"

#include <gtest/gtest.h>

namespace lumbatec {
namespace {

void ExpectFrameNear(const PostureFrame& expected, const PostureFrame& actual) {
  for (int i = 0; i < kLandmarkCount; ++i) {
    // Positions are computed with floating division, so they are compared within 1e-12 rather than
    // exactly.
    EXPECT_NEAR(expected.points[i].X, actual.points[i].X, 1e-12) << "landmark " << i;
    EXPECT_NEAR(expected.points[i].Y, actual.points[i].Y, 1e-12) << "landmark " << i;
  }
}

PostureFrame Frame(std::array<LandmarkPoint, kLandmarkCount> points) {
  return PostureFrame{points};
}

TEST(BasePostureFrame, HalfSquattingFillsSeventyPercentCentred) {
  // The figure spans 0.4 in x and 0.7 in y; its larger extent fills 0.7 and the figure is centred
  // on 0.5.
  ExpectFrameNear(
      Frame({{{0.70, 0.15}, {0.55, 0.20}, {0.30, 0.45}, {0.50, 0.65}, {0.40, 0.85}, {0.70, 0.45}}}),
      BasePostureFrame(0));
}

TEST(BasePostureFrame, SittingScalesBySixOverSevenTenths) {
  // Template 2 spans 6 units in y (from -7 to -1) and 3 in x: s = 6 / 0.7.
  const double s = 6 / 0.7;
  const PostureFrame& f = BasePostureFrame(2);
  // Each coordinate is offset from the template's centre (x -0.5, y -4), divided by s and moved to
  // 0.5. For the head's y this gives (-7 + 4) / 8.571 + 0.5 = 0.15.
  EXPECT_NEAR((-2 - (-0.5)) / s + 0.5, f.points[Head].X, 1e-12);
  EXPECT_NEAR((-7 - (-4)) / s + 0.5, f.points[Head].Y, 1e-12);
  EXPECT_NEAR((1 - (-0.5)) / s + 0.5, f.points[Knee].X, 1e-12);
}

TEST(FitFrameToPicture, AFrameInsideStaysEvenWhenTiny) {
  const PostureFrame tiny =
      Frame({{{0.5, 0.5}, {0.5, 0.51}, {0.5, 0.52}, {0.51, 0.53}, {0.5, 0.54}, {0.52, 0.52}}});
  for (PostureFrame f :
       {tiny, PostureFrame{}, Frame({{{0, 0}, {1, 1}, {0, 1}, {1, 0}, {0, 0}, {1, 1}}})}) {
    const PostureFrame before = f;
    FitFrameToPicture(f);
    EXPECT_EQ(before, f);
  }
}

TEST(FitFrameToPicture, AFrameOutsideComesBackCentredAtSeventyPercent) {
  // Twice as wide as high, reaching beyond the right edge.
  PostureFrame f =
      Frame({{{0.8, 0.2}, {1.2, 0.2}, {1.6, 0.4}, {1.0, 0.3}, {1.4, 0.25}, {1.1, 0.35}}});
  FitFrameToPicture(f);
  EXPECT_NEAR(0.15, f.points[Head].X, 1e-12);  // x extent 0.8 becomes 0.7
  EXPECT_NEAR(0.85, f.points[Trochanter].X, 1e-12);
  EXPECT_NEAR(0.5 - 0.175 / 2, f.points[Head].Y, 1e-12);  // y extent 0.2 becomes 0.175
  EXPECT_NEAR(0.5 + 0.175 / 2, f.points[Trochanter].Y, 1e-12);
}

TEST(FitFrameToPicture, AllPointsOnOneSpotOutsideGoToTheCentre) {
  PostureFrame f;
  for (LandmarkPoint& p : f.points) p = {3, -2};
  FitFrameToPicture(f);
  // All points on one spot give zero extent, so no scale can be taken; every point must land on
  // the centre instead.
  for (const LandmarkPoint& p : f.points) EXPECT_EQ((LandmarkPoint{0.5, 0.5}), p);
}

TEST(FlipFrame, MirrorsCentredOnThePictureAndTogglesTheFacing) {
  PostureFrame f =
      Frame({{{0.1, 0.1}, {0.2, 0.2}, {0.3, 0.3}, {0.15, 0.4}, {0.25, 0.5}, {0.3, 0.2}}});
  Facing facing = Facing::Right;
  FlipFrame(f, facing);
  EXPECT_EQ(Facing::Left, facing);
  // Xmin 0.1, Xmax 0.3, centre 0.2: X' = 0.5 - (X - 0.2).
  ExpectFrameNear(
      Frame({{{0.6, 0.1}, {0.5, 0.2}, {0.4, 0.3}, {0.55, 0.4}, {0.45, 0.5}, {0.4, 0.2}}}), f);
  // A second flip must restore the facing.
  FlipFrame(f, facing);
  EXPECT_EQ(Facing::Right, facing);
}

TEST(ApplyBaseFrame, FacingLeftMirrorsAboutTheMeanXInPlace) {
  PostureFrame right, left;
  ApplyBaseFrame(right, 0, Facing::Right);
  ApplyBaseFrame(left, 0, Facing::Left);
  ExpectFrameNear(BasePostureFrame(0), right);
  double mean = 0;
  // Mean X of the six points, the axis about which the left-facing figure must be mirrored.
  for (const LandmarkPoint& p : right.points) mean += p.X / kLandmarkCount;
  for (int i = 0; i < kLandmarkCount; ++i) {
    EXPECT_NEAR(2 * mean - right.points[i].X, left.points[i].X, 1e-12);
    EXPECT_EQ(right.points[i].Y, left.points[i].Y);
  }
}

TEST(PostureFrame, WorkbookValuesRoundTripInColumnOrder) {
  const PostureFrame f = BasePostureFrame(1);
  const std::array<double, 12> values = LandmarkValues(f);
  // Landmark i's X is at values[2 * i] and its Y at values[2 * i + 1], so Knee X sits at 6 and
  // Load Y, the last value, at 11.
  EXPECT_EQ(f.points[Knee].X, values[6]);
  EXPECT_EQ(f.points[Load].Y, values[11]);
  EXPECT_EQ(f, FrameFromValues(values));
  EXPECT_TRUE(IsEmptyFrame(FrameFromValues({})));
  // A single value of -1e-9 already makes the frame non-empty: only exact zeros count as empty.
  EXPECT_FALSE(IsEmptyFrame(FrameFromValues({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1e-9})));
}

TEST(Facing, TextOtherThanLIsRight) {
  EXPECT_EQ(Facing::Left, FacingFromText("L"));
  EXPECT_EQ(Facing::Right, FacingFromText("R"));
  // Only an upper-case "L" means Left; anything else, lower-case "l" included, reads as Right.
  EXPECT_EQ(Facing::Right, FacingFromText("l"));
  EXPECT_STREQ("L", FacingText(Facing::Left));
}

}  // namespace
}  // namespace lumbatec
