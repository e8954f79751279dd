#include "model/contacts.h"

namespace lumbatec {
namespace {

constexpr double kReachTolerance = 1e-9;  // m

double Sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// Vertical load of the load's weight or force, and its horizontal part.
double LoadVertical(const ParameterSet& set) { return set.Lw * CosDeg(set.La); }
double LoadHorizontal(const ParameterSet& set) { return set.Lw * SinDeg(set.La); }

FreeBody MakeFreeBody(const ParameterSet& set, double w, double momentX, const Posture& p) {
  FreeBody b;
  b.W = w;
  b.X = std::abs(w) >= 0.001 ? momentX / w : 0;
  b.H = LoadHorizontal(set);
  b.Y = std::abs(b.H) >= 0.001 ? p.LoadPoint.y : 0;
  return b;
}

bool SecondContactOnUpperBody(double code) { return code >= 1 && code <= 5; }

}  // namespace

bool LeverShareTaken(double g, double p, double c, double r) {
  // The reach test allows a nanometre: a hand holding the load has its grip and the load's
  // line of action at the same height, and the last bit of either must not decide whether
  // the hand takes its share.
  return std::abs(c - p) > 0.01 && Sign(g - p) == Sign(c - p) &&
         std::abs(g - p) <= std::abs(r - p) + kReachTolerance;
}

double LeverShare(double f, double g, double p, double c, double r) {
  return LeverShareTaken(g, p, c, r) ? -f * (g - p) / (c - p) : 0;
}

FreeBodies CalcFreeBodies(const ParameterSet& set, const SegmentTable& s, const Posture& p) {
  const double lv = LoadVertical(set);
  // Moment terms (mass * x) of the parts above L5/S1, with the load.
  const double trunkX = s.MassTrunk * p.CmTrunk.x + s.MassNeck * p.CmNeck.x +
                        s.MassHead * p.HeadCentre.x + 2 * s.MassUpperArm * p.CmUpperArm.x +
                        2 * s.MassForearmHand * p.CmForearm.x + lv * p.LoadPoint.x;
  const double upperX = s.MassPelvis * p.CmPelvis.x + trunkX;
  const double wholeX = 2 * s.MassFoot * p.CmFoot.x + 2 * s.MassShank * p.CmShank.x +
                        2 * s.MassThigh * p.CmThigh.x + upperX;
  const double legs = 2 * s.MassFoot + 2 * s.MassShank + 2 * s.MassThigh;

  FreeBodies b;
  b.WholeBody = MakeFreeBody(set, set.Bw + lv, wholeX, p);
  b.UpperBody = MakeFreeBody(set, set.Bw - legs + lv, upperX, p);
  b.TrunkBody = MakeFreeBody(set, set.Bw - legs - s.MassPelvis + lv, trunkX, p);
  b.ACGux = b.UpperBody.X - p.HipPoint.x;
  b.ACGbux = b.TrunkBody.X - p.L5S1Point.x;
  return b;
}

ContactForces CalcContactForces(const ParameterSet& set, const Posture& p,
                                const FreeBodies& bodies) {
  ContactForces f;
  const FreeBody& whole = bodies.WholeBody;
  const Point c1 = p.Contact1Point, c2 = p.Contact2Point;

  if (set.GPoint1 == 1 && set.GPoint2 > 0) {
    f.F1v = LeverShare(whole.W, whole.X, c2.x, c1.x, c1.x);
    f.F1h = LeverShare(whole.H, whole.Y, c2.y, c1.y, c1.y);
  }
  if (set.GPoint2 > 0) {
    f.F2v = LeverShare(whole.W, whole.X, c1.x, c2.x, c2.x);
    f.F2h = LeverShare(whole.H, whole.Y, c1.y, c2.y, c2.y);
  }
  if (SecondContactOnUpperBody(set.GPoint2)) {
    const FreeBody& upper = bodies.UpperBody;
    f.F2vUpper = LeverShare(upper.W, upper.X, p.HipPoint.x, c2.x, c2.x);
    f.F2hUpper = LeverShare(upper.H, upper.Y, p.HipPoint.y, c2.y, c2.y);
  }

  const FreeBody& trunk = bodies.TrunkBody;
  const Point l5 = p.L5S1Point;
  const bool sitting = set.Stnd == 2;
  if (sitting && set.BackRest == 1 && set.T < 0 &&
      trunk.W * (trunk.X - l5.x) + trunk.H * (trunk.Y - l5.y) < 0) {
    // The upper body tends to fall backward about L5/S1 onto the back rest.
    f.RestV = LeverShare(trunk.W, trunk.X, l5.x, c2.x, p.ShoulderPoint.x);
    f.RestH = LeverShare(trunk.H, trunk.Y, l5.y, c2.y, p.ShoulderPoint.y);
    const bool takesV = LeverShareTaken(trunk.X, l5.x, c2.x, p.ShoulderPoint.x);
    const bool takesH = LeverShareTaken(trunk.Y, l5.y, c2.y, p.ShoulderPoint.y);
    if (takesV || takesH) f.BackRestActive = 1;
  }

  if (sitting) {
    // The seat carries the rest; the legs play no part.
    if (set.GPoint2 > 0) {
      f.F2h = f.F2hUpper;
      f.F2v = f.F2vUpper;
    } else {
      f.F2h = f.RestH;
      f.F2v = f.RestV;
    }
  }
  return f;
}

}  // namespace lumbatec
