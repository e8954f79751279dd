/*
 * Wraps StepSearch for four angle searches. Each error function writes the candidate angle into
 * the working set, derives Rh and runs only the stages the measured quantity needs. StepSearch's
 * final evaluation can leave another candidate's angle in the working set, so the chosen angle is
 * assigned after the search and Rh is derived again from it.
 */
#include "model/searches.h"

#include "model/run_model.h"

namespace lumbatec {
namespace {

constexpr StepSearchLimits kAnkleLimits = {-45, 135, 1500, true};
constexpr StepSearchLimits kKneeAndAnkleLimits = {-45, 135, 500, true};
constexpr StepSearchLimits kTrunkReachLimits = {-45, 135, 1500, true};
// Bounds of a full circle, and no early stop on a small error: the search ends only at the step
// limit or when the middle candidate wins.
constexpr StepSearchLimits kTrunkHeightLimits = {-180, 180, 1500, false};

// For example T = 30, K = 0 and V = 0 give Rh = 60.
void DeriveRh(ParameterSet& s) { s.Rh = 90 - s.T + s.K - s.V; }

double CentreOfGravityError(ModelState& m, double x0) {
  RunPosture(m);
  RunCentresOfGravity(m);
  return std::abs(m.working.results.ACGx - x0);
}

// Knee angle that keeps the hip at height hp above the ankle for ankle angle v.
double KneeForHipHeight(const SegmentTable& seg, double hp, double v) {
  const double s = (hp - seg.ShankLen * SinDeg(v)) / seg.ThighLen;
  // Beyond ±0.9999 the arcsine is replaced by ±90, so an unreachable hip height gives a stretched
  // leg instead of NaN. For example s = 1.2 with v = 10 gives k = 100.
  double k = s > 0.9999 ? v + 90 : s < -0.9999 ? v - 90 : v + ArcSinDeg(s);
  if (k >= 180) k = 180;
  return k;
}

}  // namespace

void BalanceByAnkle(ModelState& m, double x0) {
  ParameterSet& w = m.working;
  w.V = StepSearch(w.V, kAnkleLimits, [&](double v) {
    w.V = v;
    DeriveRh(w);
    return CentreOfGravityError(m, x0);
  });
  DeriveRh(w);
}

void BalanceByKneeAndAnkle(ModelState& m, double x0) {
  ParameterSet& w = m.working;
  const SegmentTable& seg = m.segments;
  const double hp = seg.ShankLen * SinDeg(m.previous.V) +
                    seg.ThighLen * SinDeg(m.previous.K - m.previous.V);
  w.V = StepSearch(w.V, kKneeAndAnkleLimits, [&](double v) {
    w.V = v;
    w.K = KneeForHipHeight(seg, hp, v);
    DeriveRh(w);
    return CentreOfGravityError(m, x0);
  });
  w.K = KneeForHipHeight(seg, hp, w.V);
  DeriveRh(w);
}

void TrunkForReach(ModelState& m, double r0) {
  ParameterSet& w = m.working;
  w.T = StepSearch(w.T, kTrunkReachLimits, [&](double t) {
    w.T = t;
    DeriveRh(w);
    RunPosture(m);
    return std::abs(r0 - Distance(m.posture.ShoulderPoint, m.posture.LoadPoint));
  });
  DeriveRh(w);
}

void TrunkForHeight(ModelState& m, double a, double bc, double c) {
  m.working.T = StepSearch(m.working.T, kTrunkHeightLimits, [&](double t) {
    return std::abs(a * SinDeg(t) + bc * CosDeg(t) + c);
  });
}

}  // namespace lumbatec
