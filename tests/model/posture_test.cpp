#include "model/posture.h"

#include "model_test_support.h"

namespace lumbatec {
namespace {

struct PostureFixture {
  ParameterSet set;
  SegmentTable seg;
  PostureFixture() { seg = CalcSegments(set, kRegressionFormulas); }
  Posture Calc() const { return CalcPosture(set, seg); }
};

double InclinationDeg(Point from, Point to) { return Deg(std::atan2(to.x - from.x, to.y - from.y)); }

TEST(Posture, StraightLegsStandOverTheAnkle) {
  PostureFixture f;
  f.set.V = 90;
  f.set.K = 180;
  f.set.T = 0;
  const Posture p = f.Calc();
  EXPECT_NEAR(0, p.KneePoint.x, 1e-15);
  EXPECT_NEAR(0, p.HipPoint.x, 1e-15);
  ExpectNear(f.seg.AnkleHt + f.seg.ShankLen + f.seg.ThighLen, p.HipPoint.y);
}

TEST(Posture, TheHipToC7LineLiesAtTheTrunkAngle) {
  PostureFixture f;
  for (double t : {-20.0, 0.0, 40.0, 95.0}) {
    f.set.T = t;
    const Posture p = f.Calc();
    EXPECT_NEAR(t, InclinationDeg(p.HipPoint, p.C7Point), 1e-9) << t;
    ExpectNear(t + p.TrunkOffset, p.Tu);
    ExpectNear(p.Ra40 + 40, p.Ra);
    ExpectNear(f.seg.TrunkLen, Distance(p.L5S1Point, p.C7Point));
  }
}

TEST(Posture, InReachTheGripHoldsTheLoad) {
  PostureFixture f;  // default: load at 60 cm, 70 cm, well within reach
  const Posture p = f.Calc();
  EXPECT_NEAR(0, Distance(p.GripPoint, p.LoadPoint), 1e-12);
  ExpectNear(f.seg.UpperArmLen, Distance(p.ShoulderPoint, p.ElbowPoint));
  ExpectNear(f.seg.ForearmGrip, Distance(p.ElbowPoint, p.GripPoint));
  // Ea is the included angle at the elbow.
  const double upper = InclinationDeg(p.ElbowPoint, p.ShoulderPoint);
  const double fore = InclinationDeg(p.ElbowPoint, p.GripPoint);
  EXPECT_NEAR(p.Ea, std::abs(upper - fore), 1e-9);
  // The elbow lies below the line from shoulder to load.
  const Point s = p.ShoulderPoint, l = p.LoadPoint, e = p.ElbowPoint;
  EXPECT_LT((l.x - s.x) * (e.y - s.y) - (l.y - s.y) * (e.x - s.x), 0);
}

// Places the load at offset (dx, dy) from the shoulder of the default posture.
Posture LoadAtShoulderOffset(PostureFixture& f, double dx, double dy) {
  const Posture before = f.Calc();
  f.set.Ld = before.ShoulderPoint.x + dx - before.HipPoint.x;
  f.set.Lh = before.ShoulderPoint.y + dy;
  return f.Calc();
}

TEST(Posture, ALoadAtArmsLengthStretchesTheArm) {
  PostureFixture f;
  const Posture p = LoadAtShoulderOffset(f, f.seg.UpperArmLen + f.seg.ForearmGrip, 0);
  EXPECT_EQ(180, p.Ea);
  EXPECT_NEAR(90 + f.set.T, p.Sa, 1e-6);
  EXPECT_NEAR(0, Distance(p.GripPoint, p.LoadPoint), 1e-9);
}

struct OutOfReachCase {
  double dx, dy;  // load offset from the shoulder, far out of reach
  double c;       // direction shoulder to load, downward from +x
};

TEST(Posture, OutOfReachTheArmPointsAtTheLoad) {
  const OutOfReachCase cases[] = {
      {0, -2, 90},     // straight below: clamped
      {2, 0, 0},       // straight ahead
      {-2, 2, -135},   // behind and above
      {-2, -2, 135},   // behind and below
  };
  for (const OutOfReachCase& c : cases) {
    PostureFixture f;
    const Posture p = LoadAtShoulderOffset(f, c.dx, c.dy);
    EXPECT_EQ(180, p.Ea);
    EXPECT_NEAR(180 - (90 - f.set.T) - c.c, p.Sa, 1e-9) << c.dx << "," << c.dy;
    const double reach = f.seg.UpperArmLen + f.seg.ForearmGrip;
    EXPECT_NEAR(reach, Distance(p.ShoulderPoint, p.GripPoint), 1e-12);
  }
}

TEST(Posture, ContactPointsFollowTheContactCodes) {
  PostureFixture f;
  const struct {
    double code;
    Point Posture::*point;
  } cases[] = {{1, &Posture::GripPoint},     {2, &Posture::GripPoint},
               {3, &Posture::ElbowPoint},    {4, &Posture::ElbowPoint},
               {5, &Posture::ShoulderPoint}, {6, &Posture::L5S1Point},
               {7, &Posture::KneePoint}};
  for (const auto& c : cases) {
    f.set.GPoint2 = c.code;
    const Posture p = f.Calc();
    EXPECT_EQ((p.*c.point).x, p.Contact2Point.x) << c.code;
    EXPECT_EQ((p.*c.point).y, p.Contact2Point.y) << c.code;
    EXPECT_EQ(0, p.Contact1Point.x);
    EXPECT_EQ(0, p.Contact1Point.y);
  }
  f.set.GPoint2 = 0;
  f.set.GPoint1 = 1;
  const Posture kneeling = f.Calc();
  EXPECT_EQ(kneeling.KneePoint.x, kneeling.Contact1Point.x);
  EXPECT_EQ(kneeling.KneePoint.y, kneeling.Contact1Point.y);
}

TEST(Posture, TheBackRestTouchesOnlyWhenLeaningBack) {
  PostureFixture f;
  f.set.Stnd = 2;
  f.set.BackRest = 1;
  f.set.T = 0;
  EXPECT_EQ(0, f.Calc().Contact2Point.x);
  f.set.T = -5;
  const Posture p = f.Calc();
  EXPECT_EQ(p.CmTrunk.x, p.Contact2Point.x);
  EXPECT_EQ(p.CmTrunk.y, p.Contact2Point.y);
}

TEST(Posture, ExtremeAnglesTerminateWithFiniteJoints) {
  PostureFixture f;
  for (double t : {-5000.0, 1e6, 1e300}) {
    f.set.T = t;
    f.set.K = -t;
    const Posture p = f.Calc();
    EXPECT_TRUE(std::isfinite(p.HipPoint.x));
  }
}

}  // namespace
}  // namespace lumbatec
