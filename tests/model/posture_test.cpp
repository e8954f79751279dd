/*
 * Checks the geometry of CalcPosture on parameter sets built directly, without a form.
 * PostureFixture computes the segment table once. Each test then changes angles or contact codes
 * and recomputes the posture. The cases cover joint placement, the trunk line, reaching and
 * out-of-reach arms, contact points and the back rest. One case also requires that the pelvis
 * iteration gives the same bits as running every pass up to the cap.
 */
#include "model/posture.h"

#include <algorithm>

#include "model/same_bits.h"
#include "model_test_support.h"

namespace lumbatec {
namespace {

struct PostureFixture {
  ParameterSet set;
  SegmentTable seg;
  // The segments come from the default set once. Later edits to set leave seg as it is, so the
  // changed angles reuse the same lengths.
  PostureFixture() { seg = CalcSegments(set, kRegressionFormulas); }
  Posture Calc() const { return CalcPosture(set, seg); }
};

// The angle is measured from vertical, positive toward +x, hence atan2(dx, dy). For example, from
// (0,0) to (1,1) it gives 45.
double InclinationDeg(Point from, Point to) { return Deg(std::atan2(to.x - from.x, to.y - from.y)); }

TEST(Posture, StraightLegsStandOverTheAnkle) {
  PostureFixture f;
  // V = 90 makes the shank vertical and K = 180 straightens the knee. With the ankle at x = 0, the
  // knee and hip stand straight above it.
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
    // Tu is the trunk angle T plus the offset, and Ra differs from Ra40 by exactly 40.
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
  // This is the z component of the cross product (l - s) × (e - s). Its sign tells which side of
  // the shoulder-to-load line the elbow lies on.
  EXPECT_LT((l.x - s.x) * (e.y - s.y) - (l.y - s.y) * (e.x - s.x), 0);
}

// Places the load at offset (dx, dy) from the shoulder of the default posture.
Posture LoadAtShoulderOffset(PostureFixture& f, double dx, double dy) {
  const Posture before = f.Calc();
  // Ld is measured horizontally from the hip and Lh is an absolute height, so only x is shifted by
  // the hip.
  f.set.Ld = before.ShoulderPoint.x + dx - before.HipPoint.x;
  f.set.Lh = before.ShoulderPoint.y + dy;
  return f.Calc();
}

TEST(Posture, ALoadAtArmsLengthStretchesTheArm) {
  PostureFixture f;
  const Posture p = LoadAtShoulderOffset(f, f.seg.UpperArmLen + f.seg.ForearmGrip, 0);
  // A straight arm gives Ea exactly 180. A load level with the shoulder gives Sa = 90 + T.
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
    // Expected Sa = 180 - (90 - T) - c. For c = 0 this is 90 + T, as in the arm's-length case.
    EXPECT_NEAR(180 - (90 - f.set.T) - c.c, p.Sa, 1e-9) << c.dx << "," << c.dy;
    const double reach = f.seg.UpperArmLen + f.seg.ForearmGrip;
    EXPECT_NEAR(reach, Distance(p.ShoulderPoint, p.GripPoint), 1e-12);
  }
}

TEST(Posture, ContactPointsFollowTheContactCodes) {
  PostureFixture f;
  // Each contact code maps to the posture point that contact 2 takes; codes 1 and 2 share the grip
  // and codes 3 and 4 the elbow. Contact 1 stays at (0,0) while GPoint1 is 0.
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
  // Stnd 2 means sitting. At T = 0 contact 2 stays at the origin, and at T = -5 it moves to the
  // trunk's centre of mass.
  f.set.Stnd = 2;
  f.set.BackRest = 1;
  f.set.T = 0;
  EXPECT_EQ(0, f.Calc().Contact2Point.x);
  f.set.T = -5;
  const Posture p = f.Calc();
  EXPECT_EQ(p.CmTrunk.x, p.Contact2Point.x);
  EXPECT_EQ(p.CmTrunk.y, p.Contact2Point.y);
}

// The pelvis iteration passing through every pass up to the cap, as the posture would
// without skipping the rounds of a cycle; fills the fields the iteration places.
Posture PelvisWithEveryPass(const ParameterSet& set, const SegmentTable& seg, Posture p) {
  // The legs' centre of mass is mass-weighted over foot, shank and thigh. It stays fixed across
  // passes because the loop only moves the pelvis and trunk.
  const double massLegs = seg.MassFoot + seg.MassThigh + seg.MassShank;
  const Point legsCm = {
      (p.CmFoot.x * seg.MassFoot + p.CmShank.x * seg.MassShank + p.CmThigh.x * seg.MassThigh) /
          massLegs,
      (p.CmFoot.y * seg.MassFoot + p.CmShank.y * seg.MassShank + p.CmThigh.y * seg.MassThigh) /
          massLegs};
  const double T = set.T, K = set.K;
  // f is the guessed trunk angle, starting at T. With dPrev = -1, |d - dPrev| is at least 1 on the
  // first pass, so only the small-change test can stop it.
  double f = T, dPrev = -1;
  for (int pass = 0; pass < kPelvisIterationCap; ++pass) {
    // This regression in f and K gives Ra40, plus the correction T - f.
    p.Ra40 = -17.519 - 0.11863 * f + 0.22687 * K + 0.0011904 * f * K + 0.00499 * f * f -
             0.000753 * K * K + (T - f);
    p.Ra = p.Ra40 + 40;
    // The clamp keeps the arcsine argument within [-1, 1] when PelvisLen / TrunkLen × sin would
    // leave it.
    p.TrunkOffset =
        ArcSinDeg(std::clamp(seg.PelvisLen / seg.TrunkLen * SinDeg(T - p.Ra40), -1.0, 1.0));
    p.Tu = T + p.TrunkOffset;
    p.L5S1Point = Along(p.HipPoint, seg.PelvisLen, SinDeg(p.Ra40), CosDeg(p.Ra40));
    p.CmPelvis = Along(p.HipPoint, 0.5 * seg.PelvisLen, SinDeg(p.Ra40), CosDeg(p.Ra40));
    p.CmTrunk = Along(p.L5S1Point, CalcTrunkCmRatio(seg) * seg.TrunkLen, SinDeg(p.Tu),
                      CosDeg(p.Tu));
    const double dx = p.CmTrunk.x - legsCm.x, dy = p.CmTrunk.y - legsCm.y;
    double e = 90;  // the inclination of the line legs-trunk is 90 - e
    if (dx != 0) {
      // A slope steeper than 600 is taken as exactly 90. The sign tests then place e in its
      // quadrant, so that 90 - e is the inclination of the line from legs to trunk.
      e = std::abs(dy / dx) > 600 ? 90 : Deg(std::atan(std::abs(dy / dx)));
      if (dx > 0 && dy < 0) e = -e;
      else if (dx < 0 && dy > 0) e = 180 - e;
      else if (dx < 0 && dy < 0) e = e - 180;
    }
    const double fNew = T - (90 - e);
    const double d = std::abs(f - fNew);
    // The loop stops when the guess moves by less than 0.01 degree or by nearly the same amount as
    // on the pass before. Otherwise kPelvisIterationCap bounds it.
    if (d < 0.01 || std::abs(d - dPrev) < 0.01) break;
    dPrev = d;
    f = fNew;
  }
  return p;
}

void ExpectSameBits(Point expected, Point actual) {
  EXPECT_TRUE(SameBits(expected.x, actual.x)) << expected.x << " " << actual.x;
  EXPECT_TRUE(SameBits(expected.y, actual.y)) << expected.y << " " << actual.y;
}

TEST(Posture, APelvisIterationThatNeverSettlesEndsAsAfterEveryPass) {
  struct Case {
    double T, K, V;
    const char* iteration;
  };
  const Case cases[] = {
      {40, 130, 80, "settles after a few passes"},
      {135, 150, 135, "a cycle of 3 passes from pass 33"},
      {-55, 0, 105, "a cycle of 6 passes from pass 253"},
      {-60, 10, 135, "a cycle of 6 passes from pass 755"},
      {-60, 0, 105, "no cycle within the cap"},
  };
  PostureFixture f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iteration);
    f.set.T = c.T;
    f.set.K = c.K;
    f.set.V = c.V;
    const Posture p = f.Calc();
    const Posture expected = PelvisWithEveryPass(f.set, f.seg, p);
    // Every field the iteration writes must match to the bit, so a posture that shortcuts a cycle
    // must still end where the last pass would.
    EXPECT_TRUE(SameBits(expected.Ra40, p.Ra40));
    EXPECT_TRUE(SameBits(expected.Ra, p.Ra));
    EXPECT_TRUE(SameBits(expected.TrunkOffset, p.TrunkOffset));
    EXPECT_TRUE(SameBits(expected.Tu, p.Tu));
    ExpectSameBits(expected.L5S1Point, p.L5S1Point);
    ExpectSameBits(expected.CmPelvis, p.CmPelvis);
    ExpectSameBits(expected.CmTrunk, p.CmTrunk);
  }
}

TEST(Posture, ExtremeAnglesTerminateWithFiniteJoints) {
  PostureFixture f;
  // T and K take opposite extreme values, and CalcPosture must still return with a finite hip.
  for (double t : {-5000.0, 1e6, 1e300}) {
    f.set.T = t;
    f.set.K = -t;
    const Posture p = f.Calc();
    EXPECT_TRUE(std::isfinite(p.HipPoint.x));
  }
}

}  // namespace
}  // namespace lumbatec
