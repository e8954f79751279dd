#include "model/posture.h"

#include <algorithm>

#include "model/state_cycle.h"

namespace lumbatec {
namespace {

// Inclination from the vertical of the line from a to b, forward positive.
double InclinationFromVertical(Point a, Point b) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  if (dx == 0) return 0;
  const double r = std::abs(dy / dx);
  double e = r > 600 ? 90 : Deg(std::atan(r));
  if (dx > 0 && dy < 0) {
    e = -e;
  } else if (dx < 0 && dy > 0) {
    e = 180 - e;
  } else if (dx < 0 && dy < 0) {
    e = e - 180;
  }
  return 90 - e;
}

void PlaceLegs(const ParameterSet& set, const SegmentTable& seg, Posture& p) {
  p.FloorPoint = {0, 0};
  p.ToePoint = {seg.FootFront, 0};
  p.HeelPoint = {-seg.FootRear, 0};
  p.AnklePoint = {0, seg.AnkleHt};
  p.CmFoot = {0, 0.571 * seg.AnkleHt};
  const double cv = CosDeg(set.V), sv = SinDeg(set.V);
  p.KneePoint = Along(p.AnklePoint, seg.ShankLen, cv, sv);
  p.CmShank = Along(p.AnklePoint, 0.567 * seg.ShankLen, cv, sv);
  const double ux = -CosDeg(set.K - set.V), uy = SinDeg(set.K - set.V);
  p.HipPoint = Along(p.KneePoint, seg.ThighLen, ux, uy);
  p.CmThigh = Along(p.KneePoint, 0.567 * seg.ThighLen, ux, uy);
}

// The pelvis iteration: from a guess f of the trunk line's inclination, place the pelvis
// and the trunk segment and take the inclination of the line from the legs' centre of
// mass to the trunk's centre of mass as the next guess, until the change of the guess is
// small or stops changing.
struct PelvisIteration {
  const ParameterSet& set;
  const SegmentTable& seg;
  Point legsCm;
  double trunkCmRatio;

  // The state that decides all later passes: the guess and the change of the pass before.
  struct State {
    double f;
    double dPrev;
  };

  // One pass from state s, placing the pelvis and trunk into p; false when the iteration
  // stops with this pass, else s becomes the state of the next pass.
  bool Pass(State& s, Posture& p) const {
    const double T = set.T, K = set.K, f = s.f;
    p.Ra40 = -17.519 - 0.11863 * f + 0.22687 * K + 0.0011904 * f * K + 0.00499 * f * f -
             0.000753 * K * K + (T - f);
    p.Ra = p.Ra40 + 40;
    const double sinOffset =
        std::clamp(seg.PelvisLen / seg.TrunkLen * SinDeg(T - p.Ra40), -1.0, 1.0);
    p.TrunkOffset = ArcSinDeg(sinOffset);
    p.Tu = T + p.TrunkOffset;
    const double px = SinDeg(p.Ra40), py = CosDeg(p.Ra40);
    p.L5S1Point = Along(p.HipPoint, seg.PelvisLen, px, py);
    p.CmPelvis = Along(p.HipPoint, 0.5 * seg.PelvisLen, px, py);
    p.CmTrunk = Along(p.L5S1Point, trunkCmRatio * seg.TrunkLen, SinDeg(p.Tu), CosDeg(p.Tu));

    const double fNew = T - InclinationFromVertical(legsCm, p.CmTrunk);
    const double d = std::abs(f - fNew);
    if (d < 0.01 || std::abs(d - s.dPrev) < 0.01) return false;
    s = {fNew, d};
    return true;
  }
};

// Nearly every posture settles within a few passes; only an iteration still running after
// this many is watched for cycles.
constexpr int kPassesBeforeCycleWatch = 16;

// The passes from pass `first` on of an iteration that has not settled. In a few
// postures it never settles but runs into a cycle of states. Once a state comes back bit
// for bit, the passes left before the cap only repeat the cycle: whole rounds of it are
// skipped, and the iteration ends in the very state its last pass would reach.
void RunUnsettledPelvisPasses(const PelvisIteration& iteration, PelvisIteration::State state,
                              int first, Posture& p) {
  StateCycleFinder finder;
  bool skipped = false;
  for (int pass = first; pass < kPelvisIterationCap; ++pass) {
    if (!skipped) {
      const int earlier = finder.Record({state.f, state.dPrev});
      if (earlier >= 0) {
        const int cycle = pass - first - earlier;
        pass += (kPelvisIterationCap - 1 - pass) / cycle * cycle;
        skipped = true;
      }
    }
    if (!iteration.Pass(state, p)) return;
  }
}

// Pelvis inclination and trunk segment, for at most kPelvisIterationCap passes.
void PlacePelvisAndTrunk(const ParameterSet& set, const SegmentTable& seg, Posture& p) {
  const double massLegs = seg.MassFoot + seg.MassThigh + seg.MassShank;
  const Point legsCm = {
      (p.CmFoot.x * seg.MassFoot + p.CmShank.x * seg.MassShank + p.CmThigh.x * seg.MassThigh) /
          massLegs,
      (p.CmFoot.y * seg.MassFoot + p.CmShank.y * seg.MassShank + p.CmThigh.y * seg.MassThigh) /
          massLegs};
  const PelvisIteration iteration{set, seg, legsCm, CalcTrunkCmRatio(seg)};
  PelvisIteration::State state{set.T, -1};
  static_assert(kPassesBeforeCycleWatch < kPelvisIterationCap);
  for (int pass = 0; pass < kPassesBeforeCycleWatch; ++pass) {
    if (!iteration.Pass(state, p)) return;
  }
  RunUnsettledPelvisPasses(iteration, state, kPassesBeforeCycleWatch, p);
}

void PlaceUpperBody(const ParameterSet& set, const SegmentTable& seg, Posture& p) {
  const double wx = SinDeg(p.Tu), wy = CosDeg(p.Tu);
  const double nx = SinDeg(set.T + set.Nk), ny = CosDeg(set.T + set.Nk);
  p.ShoulderPoint = Along(p.L5S1Point, seg.TrunkLen - seg.ShoulderDrop, wx, wy);
  p.C7Point = Along(p.ShoulderPoint, seg.ShoulderDrop, wx, wy);
  p.HeadBasePoint = Along(p.C7Point, seg.NeckLen, nx, ny);
  p.CmNeck = Along(p.C7Point, 0.5 * seg.NeckLen, nx, ny);
  p.HeadCentre = Along(p.HeadBasePoint, seg.HeadHalf, nx, ny);
}

// Clamped arc cosine in degrees: 0 above 0.9999, 180 below -0.9999.
double ClampedArcCosDeg(double c) {
  if (c > 0.9999) return 0;
  if (c < -0.9999) return 180;
  return ArcCosDeg(c);
}

void PlaceArms(const ParameterSet& set, const SegmentTable& seg, Posture& p) {
  p.LoadPoint = {p.HipPoint.x + set.Ld, set.Lh};
  const Point sh = p.ShoulderPoint, ld = p.LoadPoint;
  const double dist = Distance(sh, ld);

  // Direction from shoulder to load, measured downward from +x. A load exactly at the
  // shoulder has no direction; it is taken as horizontal.
  const double q = dist > 0 ? (sh.y - ld.y) / dist : 0;
  double c = q > 0.9999 ? 90 : q < -0.9999 ? -90 : ArcSinDeg(q);
  if (ld.x < sh.x) c = ld.y > sh.y ? -180 - c : 180 - c;

  const double p_ = (seg.MassHand * seg.ForearmGrip +
                     seg.MassForearmHand * 0.43 * (seg.ForearmGrip - seg.HandLen / 2)) /
                    (seg.MassHand + seg.MassForearmHand) / seg.ForearmGrip;

  if (dist > seg.ForearmGrip + seg.UpperArmLen) {
    // Out of reach: the arm is straight and points at the load.
    p.Ea = 180;
    p.Sa = 180 - (90 - set.T) - c;
    const double vx = (ld.x - sh.x) / dist, vy = (ld.y - sh.y) / dist;
    p.ElbowPoint = Along(sh, seg.UpperArmLen, vx, vy);
    p.CmUpperArm = Along(sh, 0.436 * seg.UpperArmLen, vx, vy);
    p.GripPoint = Along(p.ElbowPoint, seg.ForearmGrip, vx, vy);
    p.CmForearm = Along(p.ElbowPoint, p_ * seg.ForearmGrip, vx, vy);
    return;
  }

  // In reach: the grip is on the load, the elbow below the shoulder-load line.
  const double ua = seg.UpperArmLen, fg = seg.ForearmGrip;
  const double b = ClampedArcCosDeg((dist * dist + ua * ua - fg * fg) / (2 * dist * ua));
  p.Sa = 180 - (90 - set.T) - (c + b);
  p.Ea = ClampedArcCosDeg((ua * ua + fg * fg - dist * dist) / (2 * ua * fg));
  const double phi = c + b;
  p.ElbowPoint = Along(sh, ua, CosDeg(phi), -SinDeg(phi));
  p.CmUpperArm = Along(sh, 0.436 * ua, CosDeg(phi), -SinDeg(phi));
  const double s = 180 - c - b;
  const double fx = CosDeg(p.Ea - s), fy = -SinDeg(p.Ea - s);
  p.GripPoint = Along(p.ElbowPoint, fg, fx, fy);
  p.CmForearm = Along(p.ElbowPoint, p_ * fg, fx, fy);
}

void PlaceContacts(const ParameterSet& set, Posture& p) {
  p.Contact1Point = {0, 0};
  if (set.GPoint1 == 0) p.Contact1Point = p.FloorPoint;
  if (set.GPoint1 == 1) p.Contact1Point = p.KneePoint;

  p.Contact2Point = {0, 0};
  const double g2 = set.GPoint2;
  if (g2 == 1 || g2 == 2) {
    p.Contact2Point = p.GripPoint;
  } else if (g2 == 3 || g2 == 4) {
    p.Contact2Point = p.ElbowPoint;
  } else if (g2 == 5) {
    p.Contact2Point = p.ShoulderPoint;
  } else if (g2 == 6) {
    p.Contact2Point = p.L5S1Point;
  } else if (g2 == 7) {
    p.Contact2Point = p.KneePoint;
  } else if (g2 == 0 && set.Stnd == 2 && set.BackRest == 1 && set.T < 0) {
    p.Contact2Point = p.CmTrunk;  // where the back rest touches
  }
}

}  // namespace

double CalcTrunkCmRatio(const SegmentTable& seg) {
  const double lHat = seg.PelvisLen + seg.TrunkLen + seg.NeckLen + 2 * seg.HeadHalf;
  const double mHat = seg.MassPelvis + seg.MassTrunk + seg.MassNeck + seg.MassHead;
  const double x =
      (0.604 * lHat * mHat - seg.MassHead * seg.HeadHalf -
       seg.MassNeck * (seg.NeckLen / 2 + 2 * seg.HeadHalf) -
       seg.MassPelvis * (seg.PelvisLen / 2 + seg.TrunkLen + seg.NeckLen + 2 * seg.HeadHalf)) /
      seg.MassTrunk;
  return 1 - (x - seg.NeckLen - 2 * seg.HeadHalf) / seg.TrunkLen;
}

Posture CalcPosture(const ParameterSet& set, const SegmentTable& seg) {
  Posture p;
  PlaceLegs(set, seg, p);
  PlacePelvisAndTrunk(set, seg, p);
  PlaceUpperBody(set, seg, p);
  PlaceArms(set, seg, p);
  PlaceContacts(set, p);
  return p;
}

}  // namespace lumbatec
