#include "model/searches.h"

#include <functional>

#include "model/run_model.h"
#include "model_test_support.h"

namespace lumbatec {
namespace {

struct CountingError {
  std::function<double(double)> f;
  int* evaluations;
  double operator()(double x) const {
    ++*evaluations;
    return f(x);
  }
};

TEST(StepSearch, AMetTargetEndsAfterOneStepUnchanged) {
  int n = 0;
  const double x = StepSearch(5, {-45, 135, 1500, true},
                              CountingError{[](double x) { return std::abs(x - 5); }, &n});
  EXPECT_EQ(5, x);
  EXPECT_EQ(3, n);
}

TEST(StepSearch, TiesFavourTheMiddleThenTheLowerCandidate) {
  int n = 0;
  // Constant error: the middle candidate wins over the first.
  EXPECT_EQ(7, StepSearch(7, {-45, 135, 1500, false}, CountingError{[](double) { return 1.0; }, &n}));
  // Outer candidates equal and better than the middle: the first wins; at the bound the
  // first candidate equals the middle one, which then wins.
  n = 0;
  const double x = StepSearch(5, {4.85, 135, 1500, false},
                              CountingError{[](double x) { return -std::abs(x - 5); }, &n});
  EXPECT_DOUBLE_EQ(4.85, x);
  EXPECT_EQ(9, n);
}

TEST(StepSearch, StopsAfterLimitPlusOneSteps) {
  int n = 0;
  const double x =
      StepSearch(0, {-1000, 1000, 5, false}, CountingError{[](double x) { return x; }, &n});
  EXPECT_NEAR(-0.6, x, 1e-12);
  EXPECT_EQ(18, n);
}

TEST(StepSearch, ASmallErrorStopsTheSearchWhereTheTestApplies) {
  int n = 0;
  const auto err = [](double x) { return std::abs(x - 0.3) * 7e-4; };
  EXPECT_NEAR(0.2, StepSearch(0, {-45, 135, 1500, true}, CountingError{err, &n}), 1e-12);
  EXPECT_NEAR(0.3, StepSearch(0, {-45, 135, 1500, false}, CountingError{err, &n}), 1e-12);
}

ModelState Calculated(InputForm form) {
  ModelState m = Evaluate(form);
  CopyInputFields(m.working, m.previous);
  return m;
}

TEST(BalanceByAnkle, MovesTheCentreOfGravityBackAndLeavesTheLastCandidatesPosture) {
  ModelState m = Calculated(InputForm{});
  const double target = m.working.results.ACGx;
  m.working.Lw = 30;  // a heavier load moves the centre forward
  m.working.K = 180;
  BalanceByAnkle(m, target);
  const double chosenV = m.working.V;
  EXPECT_NE(80, chosenV);
  EXPECT_DOUBLE_EQ(90 - m.working.T + m.working.K - chosenV, m.working.Rh);

  // The posture left behind is that of candidate 3 of the last step.
  ParameterSet last = m.working;
  last.V = chosenV + 0.1;
  const Posture expected = CalcPosture(last, m.segments);
  EXPECT_DOUBLE_EQ(expected.KneePoint.x, m.posture.KneePoint.x);

  // The chosen angle is the best within a step of 0.1 degree.
  ModelState check = m;
  const auto errorAt = [&](double v) {
    check.working.V = v;
    RunPosture(check);
    RunCentresOfGravity(check);
    return std::abs(check.working.results.ACGx - target);
  };
  EXPECT_LE(errorAt(chosenV), errorAt(chosenV - 0.1));
  EXPECT_LE(errorAt(chosenV), errorAt(chosenV + 0.1));
}

TEST(BalanceByKneeAndAnkle, KeepsTheHipHeightAboveTheAnkle) {
  ModelState m = Calculated(InputForm{});
  const double target = m.working.results.ACGx;
  const SegmentTable& s = m.segments;
  const double hipHeight = s.ShankLen * SinDeg(80) + s.ThighLen * SinDeg(130 - 80);
  m.working.Lw = 21;
  BalanceByKneeAndAnkle(m, target);
  EXPECT_NE(80, m.working.V);
  EXPECT_NE(130, m.working.K);
  EXPECT_NEAR(hipHeight, s.ShankLen * SinDeg(m.working.V) +
                             s.ThighLen * SinDeg(m.working.K - m.working.V), 1e-12);
  RunPosture(m);
  RunCentresOfGravity(m);
  EXPECT_LT(std::abs(m.working.results.ACGx - target), 0.002);
}

TEST(TrunkForReach, KeepsTheShoulderAtItsDistanceFromTheLoad) {
  ModelState m = Calculated(InputForm{});
  const double r0 = Distance(m.posture.ShoulderPoint, m.posture.LoadPoint);
  m.working.Ld += 0.05;
  TrunkForReach(m, r0);
  EXPECT_GT(m.working.T, 40);
  RunPosture(m);
  EXPECT_LT(std::abs(Distance(m.posture.ShoulderPoint, m.posture.LoadPoint) - r0), 0.002);
}

TEST(TrunkForHeight, FindsTheAngleOfTheTrigonometricEquation) {
  ModelState m;
  m.working.T = 40;
  // sin T - 0.5 = 0 near 30 degrees.
  TrunkForHeight(m, 1, 0, -0.5);
  EXPECT_NEAR(30, m.working.T, 1e-9);
}

TEST(Searches, ExtremeInputsTerminate) {
  InputForm form;
  form.Text(Field::Bw) = "1e300";
  form.Text(Field::Lw) = "1e300";
  form.Text(Field::T) = "-5000";
  ModelState m = Calculated(form);
  BalanceByKneeAndAnkle(m, 1e10);
  BalanceByAnkle(m, -1e10);
  TrunkForReach(m, 1e-300);
  EXPECT_GE(m.working.V, -45);
  EXPECT_LE(m.working.V, 135);
}

}  // namespace
}  // namespace lumbatec
