/*
 * Checks what-if calculations against the main window. CalcWhatIf changes one field on a copy of
 * the window's form and model. It must give exactly the results the window shows after the same
 * value is typed and committed. CalcWhatIfCurve repeats this from a first to a last value in
 * steps. CalcSensitivity compares one spin click up and down for every field, sorted by the change
 * of Fc.
 */
#include "main_window/what_if_sweep.h"

#include <gtest/gtest.h>

#include "main_window_fixture.h"

namespace lumbatec {
namespace {

WhatIfBase BaseOf(const Window& w) { return {w.s.form, w.s.model}; }

// Results are compared exactly, one value at a time, and a mismatch names its result key.
void ExpectSameResults(const Results& expected, const Results& actual) {
  for (int i = 0; i < kResultCount; ++i) {
    EXPECT_EQ(ResultValue(expected, i), ResultValue(actual, i)) << ResultKey(i);
  }
}

// A point is what the window shows after the value is typed into the box and confirmed.
TEST(WhatIf, APointIsTheValueTypedAndConfirmed) {
  struct Case {
    Field field;
    double value;
    const char* typed;
  };
  for (const Case& c : {Case{Field::T, 55, "55"}, Case{Field::Lw, 30.5, "30.5"},
                        Case{Field::Ld, -20, "-20"}, Case{Field::K, 150, "150"},
                        Case{Field::La, 90, "90"}}) {
    Window w;
    const std::optional<Results> r = CalcWhatIf(BaseOf(w), c.field, c.value).results;
    // The typed text includes a decimal and a negative value, so parsing must give the same number
    // the what-if used.
    w.Text(c.field) = c.typed;
    w.controller.OnFieldCommitted(c.field);
    ASSERT_TRUE(r.has_value());
    ExpectSameResults(w.s.model.working.results, *r);
  }
}

TEST(WhatIf, InputsOfTheBackStrengthTestRefreshTheMuscleLimit) {
  Window w;
  const WhatIfBase base = BaseOf(w);
  // Lmax feeds the muscle limit, while a trunk angle of 60 changes only posture, so only the first
  // what-if may change FmLim.
  const std::optional<Results> strong = CalcWhatIf(base, Field::Lmax, 150).results;
  const std::optional<Results> bent = CalcWhatIf(base, Field::T, 60).results;
  w.Text(Field::Lmax) = "150";
  w.controller.OnRecalculate();
  ASSERT_TRUE(strong && bent);
  EXPECT_EQ(w.s.model.working.results.FmLim, strong->FmLim);
  EXPECT_GT(strong->FmLim, base.model.working.results.FmLim);
  EXPECT_EQ(base.model.working.results.FmLim, bent->FmLim);
}

TEST(WhatIfCurve, ValuesFromFirstToLastWithoutBuildUp) {
  Window w;
  const std::vector<WhatIfPoint> curve = CalcWhatIfCurve(BaseOf(w), Field::Lw, 0, 1, 0.1);
  ASSERT_EQ(11u, curve.size());
  // Each value must equal i × 0.1 exactly, so values are computed from the first rather than by
  // adding the step repeatedly. From 0 to 1 that gives 11 points, ends included.
  for (size_t i = 0; i < curve.size(); ++i) EXPECT_EQ(i * 0.1, curve[i].value);
  EXPECT_LT(curve.front().results->Fc, curve.back().results->Fc);
  // A first value above the last, or a zero step, gives an empty curve.
  EXPECT_TRUE(CalcWhatIfCurve(BaseOf(w), Field::Lw, 2, 1, 0.1).empty());
  EXPECT_TRUE(CalcWhatIfCurve(BaseOf(w), Field::Lw, 0, 1, 0).empty());
}

TEST(WhatIfCurve, InvalidValuesGiveGaps) {
  Window w;
  // The values are -181, -180 and -179; only the last is valid.
  const std::vector<WhatIfPoint> curve = CalcWhatIfCurve(BaseOf(w), Field::La, -181, -179, 1);
  ASSERT_EQ(3u, curve.size());
  EXPECT_FALSE(curve[0].results.has_value());
  EXPECT_FALSE(curve[1].results.has_value());  // La must be above -180
  EXPECT_TRUE(curve[2].results.has_value());
}

// A typed lumbar angle is replaced by 90 - T - V + K at once: it changes nothing.
TEST(WhatIfCurve, TheLumbarAngleIsDerivedSoItsCurveIsFlat) {
  Window w;
  // From 0 to 180 in steps of 30 gives seven points, all equal to the first.
  const std::vector<WhatIfPoint> curve = CalcWhatIfCurve(BaseOf(w), Field::Rh, 0, 180, 30);
  for (const WhatIfPoint& p : curve) ExpectSameResults(*curve.front().results, *p.results);
}

TEST(Sensitivity, SortedByTheDecreaseOfFcOneClickGives) {
  Window w;
  const std::vector<SensitivityRow> rows = CalcSensitivity(BaseOf(w));
  ASSERT_EQ(static_cast<size_t>(kFieldCount), rows.size());
  for (size_t i = 1; i < rows.size(); ++i) {
    // Rows are sorted ascending, so the largest decrease of Fc comes first.
    EXPECT_LE(*rows[i - 1].BestChange(), *rows[i].BestChange()) << i;
  }
  // Less load lowers Fc most, and the click that does it is the down arrow.
  EXPECT_EQ(Field::Lw, rows.front().field);
  EXPECT_EQ(SpinDirection::Down, rows.front().BestDirection());

  const auto lw = rows.front();
  const double fc = w.s.model.working.results.Fc;
  EXPECT_EQ("20", w.Text(Field::Lw));
  w.Text(Field::Lw) = "21";
  w.controller.OnFieldCommitted(Field::Lw);
  // upFc is Fc after one click up, 20 to 21, minus the base Fc, and must match exactly.
  EXPECT_EQ(w.s.model.working.results.Fc - fc, *lw.upFc);
}

TEST(Sensitivity, AClickPastTheRangeIsNoChangeAndInvalidInputsGiveNoTable) {
  Window w;
  // At age 100 a click up leaves the range, so only the down change exists. An empty body weight
  // makes the inputs invalid and yields no rows at all.
  w.Text(Field::Age) = "100";
  w.controller.OnFieldCommitted(Field::Age);
  for (const SensitivityRow& row : CalcSensitivity(BaseOf(w))) {
    if (row.field != Field::Age) continue;
    EXPECT_FALSE(row.upFc.has_value());
    EXPECT_TRUE(row.downFc.has_value());
  }
  w.Text(Field::Bw) = "";
  EXPECT_TRUE(CalcSensitivity(BaseOf(w)).empty());
}

}  // namespace
}  // namespace lumbatec
