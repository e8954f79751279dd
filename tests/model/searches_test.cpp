#include "model/searches.h"

#include <functional>
#include <vector>

#include "model/run_model.h"
#include "model_test_support.h"

namespace lumbatec {
namespace {

// An error function that records every value it is called with.
struct RecordingError {
  std::function<double(double)> f;
  std::vector<double>* calls;
  double operator()(double x) const {
    calls->push_back(x);
    return f(x);
  }
};

// The search rule with every candidate of every step evaluated in order: StepSearch must
// choose the same and leave the state of the same last evaluation.
struct PlainSearch {
  double x;
  double lastEvaluated;
  size_t evaluations;
};
PlainSearch SearchEvaluatingEveryCandidate(double x, const StepSearchLimits& lim,
                                           const std::function<double(double)>& err) {
  PlainSearch r{x, 0, 0};
  for (int counter = lim.limit;; --counter) {
    double c[3] = {r.x - 0.1, r.x, r.x + 0.1};
    if (c[0] < lim.lower) c[0] = lim.lower;
    if (c[2] > lim.upper) c[2] = lim.upper;
    double e[3];
    for (int i = 0; i < 3; ++i) e[i] = err(c[i]);
    r.evaluations += 3;
    r.lastEvaluated = c[2];
    int chosen = 0;
    if (e[1] <= e[chosen]) chosen = 1;
    if (e[2] < e[chosen]) chosen = 2;
    r.x = c[chosen];
    if ((lim.stopOnSmallError && e[chosen] < 1e-4) || chosen == 1 || counter - 1 < 0) return r;
  }
}

struct SearchCase {
  const char* name;
  double start;
  StepSearchLimits limits;
  std::function<double(double)> err;
};

TEST(StepSearch, ChoosesAsIfEveryCandidateWereEvaluatedButEvaluatesEachOnce) {
  const SearchCase cases[] = {
      {"minimum ahead, small-error stop", 0, {-45, 135, 1500, true},
       [](double x) { return std::abs(x - 3.37); }},
      {"minimum behind, no small-error stop", 20, {-180, 180, 1500, false},
       [](double x) { return std::abs(SinDeg(x) - 0.1); }},
      {"step limit reached", 0, {-1000, 1000, 5, false}, [](double x) { return x; }},
      {"resting on the lower bound", 5, {4.85, 135, 1500, false},
       [](double x) { return -std::abs(x - 5); }},
      {"resting on the upper bound", 9.5, {-45, 10.05, 1500, false}, [](double x) { return -x; }},
      {"ties everywhere", 7, {-45, 135, 1500, false}, [](double x) { return std::floor(x / 2); }},
      {"a long way down", 135, {-45, 135, 1500, true},
       [](double x) { return std::abs(x + 30) * 1e-3; }},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PlainSearch expected = SearchEvaluatingEveryCandidate(c.start, c.limits, c.err);
    std::vector<double> calls;
    const double x = StepSearch(c.start, c.limits, RecordingError{c.err, &calls});
    EXPECT_TRUE(SameBits(expected.x, x)) << expected.x << " " << x;
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(SameBits(expected.lastEvaluated, calls.back()));
    // No value twice in a row, and none more than once but for the closing evaluation.
    for (size_t i = 0; i + 1 < calls.size(); ++i) {
      for (size_t j = i + 1; j + 1 < calls.size(); ++j) EXPECT_FALSE(SameBits(calls[i], calls[j]));
      EXPECT_FALSE(SameBits(calls[i], calls[i + 1]));
    }
    EXPECT_LE(calls.size(), expected.evaluations / 3 * 2 + 2);
  }
}

TEST(StepSearch, AMetTargetEndsAfterOneStepUnchanged) {
  std::vector<double> calls;
  const double x = StepSearch(5, {-45, 135, 1500, true},
                              RecordingError{[](double x) { return std::abs(x - 5); }, &calls});
  EXPECT_EQ(5, x);
  EXPECT_EQ(3u, calls.size());
}

TEST(StepSearch, TiesFavourTheMiddleThenTheLowerCandidate) {
  std::vector<double> calls;
  // Constant error: the middle candidate wins over the first.
  EXPECT_EQ(7, StepSearch(7, {-45, 135, 1500, false},
                          RecordingError{[](double) { return 1.0; }, &calls}));
  // Outer candidates equal and better than the middle: the first wins; at the bound the
  // first candidate equals the middle one, which then wins.
  calls.clear();
  const double x = StepSearch(5, {4.85, 135, 1500, false},
                              RecordingError{[](double x) { return -std::abs(x - 5); }, &calls});
  EXPECT_DOUBLE_EQ(4.85, x);
  // Three steps: 4.9, 5, 5.1; then 4.85 (the bound) and the known 4.9 and 5; then the
  // known 4.85 twice and 4.95.
  EXPECT_EQ(5u, calls.size());
}

TEST(StepSearch, StopsAfterLimitPlusOneSteps) {
  std::vector<double> calls;
  const double x =
      StepSearch(0, {-1000, 1000, 5, false}, RecordingError{[](double x) { return x; }, &calls});
  EXPECT_NEAR(-0.6, x, 1e-12);
  // Six steps down; the last one, from -0.5, ends by evaluating its third candidate again.
  EXPECT_NEAR(-0.4, calls.back(), 1e-12);
}

TEST(StepSearch, ASmallErrorStopsTheSearchWhereTheTestApplies) {
  std::vector<double> calls;
  const auto err = [](double x) { return std::abs(x - 0.3) * 7e-4; };
  EXPECT_NEAR(0.2, StepSearch(0, {-45, 135, 1500, true}, RecordingError{err, &calls}), 1e-12);
  EXPECT_NEAR(0.3, StepSearch(0, {-45, 135, 1500, false}, RecordingError{err, &calls}), 1e-12);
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
