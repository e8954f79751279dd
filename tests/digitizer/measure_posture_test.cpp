/*
 * Tests MeasurePosture and its helpers on base frames and hand-built frames. Angles must match in
 * both facings when a frame is mirrored for Facing::Left. DirectionAngle and IncludedAngle are
 * checked on exact cases. Further tests cover camera angles outside 10 to 170, parsing of the
 * camera-angle text, and the refusal of degenerate input.
 */
#include "digitizer/measure_posture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumbatec {
namespace {

// A failed measurement fails the test without stopping it, and the posture is still returned so
// later checks run on it.
MeasuredPosture Measured(const PostureFrame& frame, Facing facing, float angle = 90,
                         double ht = 1.7) {
  const Measurement m = MeasurePosture(frame, facing, angle, ht);
  EXPECT_TRUE(m.ok) << m.message;
  return m.posture;
}

void ExpectPosture(const MeasuredPosture& expected, const MeasuredPosture& actual) {
  EXPECT_NEAR(expected.Nk, actual.Nk, 1e-9);
  EXPECT_NEAR(expected.T, actual.T, 1e-9);
  EXPECT_NEAR(expected.Rh, actual.Rh, 1e-9);
  EXPECT_NEAR(expected.K, actual.K, 1e-9);
  EXPECT_NEAR(expected.V, actual.V, 1e-9);
  EXPECT_NEAR(expected.Ld, actual.Ld, 1e-9);
  EXPECT_NEAR(expected.Lh, actual.Lh, 1e-9);
}

// FlipFrame also changes the facing it is given. This helper drops that change, so callers pass
// Facing::Left themselves.
PostureFrame Flip(PostureFrame frame) {
  Facing facing = Facing::Right;
  FlipFrame(frame, facing);
  return frame;
}

TEST(MeasurePosture, HalfSquattingBaseFrameInBothFacings) {
  const MeasuredPosture expected{32.2, 45.0, 90.0, 108.4, 63.4, 0.632, 0.700};
  ExpectPosture(expected, Measured(BasePostureFrame(0), Facing::Right));
  ExpectPosture(expected, Measured(Flip(BasePostureFrame(0)), Facing::Left));
}

TEST(MeasurePosture, StandingBaseFrameIsUprightInBothFacings) {
  for (const auto& [frame, facing] : {std::pair{BasePostureFrame(3), Facing::Right},
                                      std::pair{Flip(BasePostureFrame(3)), Facing::Left}}) {
    const MeasuredPosture m = Measured(frame, facing);
    EXPECT_EQ(0, m.Nk);
    EXPECT_EQ(0, m.T);
    EXPECT_EQ(180, m.Rh);
    EXPECT_EQ(180, m.K);
    EXPECT_EQ(90, m.V);
  }
}

TEST(MeasurePosture, NeckBeyondHalfATurnFoldsBack) {
  // Trunk line 5 degrees above +x, the head top hanging 20 degrees below it: phiT 5,
  // phiH 340, delta -335.
  PostureFrame f = BasePostureFrame(3);
  f.points[Trochanter] = {0.2, 0.5};
  f.points[Shoulder] = {0.2 + 0.3 * std::cos(5 * M_PI / 180), 0.5 - 0.3 * std::sin(5 * M_PI / 180)};
  f.points[Head] = {f.points[Shoulder].X + 0.1 * std::cos(20 * M_PI / 180),
                    f.points[Shoulder].Y + 0.1 * std::sin(20 * M_PI / 180)};
  const double alpha = std::asin(0.0339 * std::sin(335 * M_PI / 180) / 0.15565) * 180 / M_PI;
  // The angle is rounded to one decimal with floor(10x + 0.5) / 10. Since sin 335° is negative,
  // alpha is negative, and 360 − (335 + alpha) lands near 30.
  const double expected = std::floor(10 * (-(335 + alpha) + 360) + 0.5) / 10;
  EXPECT_NEAR(expected, Measured(f, Facing::Right).Nk, 1e-9);
  EXPECT_GT(expected, 29);
  EXPECT_LT(expected, 31);
}

// The tolerance of 1e-12 means near-axis directions are snapped, not approximated. With dx −1 and
// |dy| = 0.0009 the result is exactly 180. (1, −0.0005) gives 360 rather than 0, while (0, 0)
// gives 0.
TEST(DirectionAngle, QuadrantsAndTheNearAxisRule) {
  struct Case {
    double dx, dy, degrees;
  } cases[] = {
      {1, 1, 45},      {-1, 1, 135},      {-1, -1, 225},      {1, -1, 315},
      {-1, 0, 180},    {-1, 0.0009, 180}, {-1, -0.0009, 180}, {0, -1, 270},
      {0.0009, 1, 90}, {1, 0, 0},         {1, -0.0005, 360},  {0, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.degrees, DirectionAngle(c.dx, c.dy), 1e-12) << c.dx << "," << c.dy;
}

TEST(IncludedAngle, RightAngleAndDegenerateTriangles) {
  // The 3-4-5 case gives 90, consistent with the angle lying between the first two sides and
  // facing the third. A zero side gives 0, and the flat triangle (1, 1, 2) gives 180.
  EXPECT_NEAR(90, IncludedAngle(3, 4, 5), 1e-12);
  EXPECT_NEAR(60, IncludedAngle(1, 1, 1), 1e-12);
  EXPECT_EQ(0, IncludedAngle(0, 4, 4));
  EXPECT_EQ(0, IncludedAngle(1, 1, 0));
  EXPECT_EQ(180, IncludedAngle(1, 1, 2));
}

TEST(MeasurePosture, VerticalShankIsNinetyOrMinusNinetyBelowTheAnkle) {
  PostureFrame f = BasePostureFrame(0);
  f.points[Knee].X = f.points[Ankle].X;
  EXPECT_EQ(90, Measured(f, Facing::Right).V);
  // Picture y grows downward, so a larger knee Y puts the knee below the ankle, which turns 90
  // into −90.
  f.points[Knee].Y = f.points[Ankle].Y + 0.1;
  EXPECT_EQ(-90, Measured(f, Facing::Right).V);
}

TEST(MeasurePosture, LoadAtAnkleLevelAndAboveTheTrochanter) {
  PostureFrame f = BasePostureFrame(0);
  f.points[Load] = {f.points[Trochanter].X, f.points[Ankle].Y};
  const MeasuredPosture m = Measured(f, Facing::Right, 90, 1.7);
  // 0.04 × 1.7 = 0.068, rounded to thousandths. A load straight above the trochanter gives Ld 0.
  EXPECT_NEAR(std::floor(1000 * 0.04 * 1.7 + 0.5) / 1000, m.Lh, 1e-12);
  EXPECT_EQ(0, m.Ld);
}

TEST(MeasurePosture, LoadBehindTheTrochanterAndBelowTheAnkleIsNegative) {
  PostureFrame f = BasePostureFrame(3);
  f.points[Load] = {f.points[Trochanter].X - 0.2, f.points[Ankle].Y + 0.5};
  const MeasuredPosture right = Measured(f, Facing::Right);
  EXPECT_LT(right.Ld, 0);
  EXPECT_LT(right.Lh, 0);
  // Facing left turns the sign of the horizontal load distance.
  EXPECT_GT(Measured(f, Facing::Left).Ld, 0);
}

TEST(MeasurePosture, CameraAngleOutsideTenToHundredSeventyCountsAsNinety) {
  for (float angle : {5.0f, 175.0f, 9.99f, 170.01f}) {
    const Measurement m = MeasurePosture(BasePostureFrame(0), Facing::Right, angle, 1.7);
    EXPECT_EQ(90, m.posture.cameraAngle);
    ExpectPosture(Measured(BasePostureFrame(0), Facing::Right), m.posture);
  }
  EXPECT_EQ(10, Measured(BasePostureFrame(0), Facing::Right, 10).cameraAngle);
}

TEST(MeasurePosture, CameraAngleThirtyDoublesHorizontalDifferencesOnly) {
  // The standing frame's body is one vertical line: its scale does not change, so the
  // load distance doubles while the angles stay.
  const PostureFrame f = BasePostureFrame(3);
  const MeasuredPosture side = Measured(f, Facing::Right, 90);
  const MeasuredPosture oblique = Measured(f, Facing::Right, 30);
  EXPECT_EQ(side.T, oblique.T);
  EXPECT_EQ(side.Nk, oblique.Nk);
  EXPECT_EQ(side.K, oblique.K);
  // The tolerance allows for each load distance being rounded to thousandths.
  EXPECT_NEAR(2 * side.Ld, oblique.Ld, 0.0015);
  EXPECT_EQ(side.Lh, oblique.Lh);
  // The trunk direction ignores the camera angle also in a bent frame.
  EXPECT_EQ(Measured(BasePostureFrame(0), Facing::Right, 90).T,
            Measured(BasePostureFrame(0), Facing::Right, 30).T);
}

TEST(CameraAngleFromText, EmptyOrNotANumberIsNinety) {
  struct Case {
    const char* text;
    float angle;
  } cases[] = {{"", 90},  {"  ", 90},  {"abc", 90},  {"45度", 90},   {" 30 ", 30},
               {"9", 90}, {"171", 90}, {"170", 170}, {"45.5", 45.5f}};
  for (const Case& c : cases) EXPECT_EQ(c.angle, CameraAngleFromText(c.text)) << c.text;
}

TEST(MeasurePosture, BodyPointsOnOneSpotOrNoHeightAreRefused) {
  PostureFrame f;
  // With every body point on one spot, the angles have no direction, so the measurement is refused
  // with a message. A height of 0 is refused too.
  for (LandmarkPoint& p : f.points) p = {0.4, 0.6};
  f.points[Load] = {0.7, 0.3};
  Measurement m = MeasurePosture(f, Facing::Right, 90, 1.7);
  EXPECT_FALSE(m.ok);
  EXPECT_FALSE(m.message.empty());
  m = MeasurePosture(BasePostureFrame(0), Facing::Right, 90, 0);
  EXPECT_FALSE(m.ok);
}

}  // namespace
}  // namespace lumbatec
