/*
 * Tests for the per-set task chart. MakeTaskChart takes an ordered list of named sets, each with
 * optional Results, plus options naming the quantity, the shown set, the criterion and a frame
 * rate. It returns a TaskChart whose display list the chart_test_queries helpers search by
 * position, colour or text. Each test builds sets with WithFc, finds places through
 * chart.mapping.MapX and MapY, and checks the markers, lines and texts drawn there. CalcAxisTicks,
 * which rounds the axis range, and FindTaskChartSet, which maps a click to a set, are tested
 * alongside.
 */
#include "presentation/task_chart.h"

#include <gtest/gtest.h>

#include "chart_test_queries.h"

namespace lumbatec {
namespace {

using test::FindText;
using test::LinesOf;
using test::MarkerAt;
using test::Marker;
using test::Near;

// Zeroes every value through ResultValue over kResultCount, then sets only Fc and its limit, so a
// test's grade depends on those two alone; with the default limit 3400, Fc 2000 is within and 3500
// is over.
Results WithFc(double fc, double fcLim = 3400) {
  Results r;
  for (int i = 0; i < kResultCount; ++i) ResultValue(r, i) = 0;
  r.Fc = fc;
  r.FcLim = fcLim;
  return r;
}

// Options stay at their defaults except the charted quantity; tests then change current,
// framesPerSecond or compressionCriterion on the copy.
TaskChartOptions OptionsFor(const std::string& key) {
  TaskChartOptions o;
  o.quantity = *FindChartQuantity(key);
  return o;
}

// Each case gives a span, a tick budget and the expected range, step and decimals. For example, 0
// to 3425 with at most 6 ticks takes step 1000 and rounds the top up to 4000. A zero-width span is
// widened: 5 to 5 becomes 4.5 to 5.5, and 0 to 0 becomes -1 to 1. The last two checks pin the
// first and last tick values to the range ends.
TEST(AxisTicks, RoundStepsCoveringTheValues) {
  struct Case {
    double lo, hi;
    int maxTicks;
    double min, max, step;
    int decimals;
  };
  const Case cases[] = {
      {0, 3425, 6, 0, 4000, 1000, 0},    {0.02, 0.07, 6, 0.02, 0.07, 0.01, 2},
      {-0.13, 0.11, 6, -0.15, 0.15, 0.05, 2}, {5, 5, 5, 4.5, 5.5, 0.5, 1},
      {0, 0, 5, -1, 1, 0.5, 1},          {100, 2000, 10, 0, 2000, 500, 0},
  };
  for (const Case& c : cases) {
    const AxisTicks t = CalcAxisTicks(c.lo, c.hi, c.maxTicks);
    EXPECT_DOUBLE_EQ(c.step, t.step) << c.lo << " " << c.hi;
    EXPECT_NEAR(c.min, t.range.min, 1e-12) << c.lo << " " << c.hi;
    EXPECT_NEAR(c.max, t.range.max, 1e-12) << c.lo << " " << c.hi;
    EXPECT_EQ(c.decimals, t.decimals);
    EXPECT_NEAR(t.range.min, t.values.front(), 1e-12);
    EXPECT_NEAR(t.range.max, t.values.back(), 1e-12);
  }
}

// Three sets: within the limit, over it, and one without results.
std::vector<TaskChartSet> ThreeSets() {
  return {{"中腰", WithFc(2000), {}}, {"前屈", WithFc(3500), {}}, {"空欄", std::nullopt, {}}};
}

// With no frame axis, x holds the list positions 1, 2 and 3. The y range rounds the largest Fc,
// 3500, up to the tick 4000. Each marker is graded against its own set's FcLim.
TEST(TaskChart, PointsInListOrderGradedAgainstTheirOwnLimit) {
  TaskChartOptions o = OptionsFor("Fc");
  const TaskChart chart = MakeTaskChart(ThreeSets(), o);
  ASSERT_EQ((std::vector<double>{1, 2, 3}), chart.x);
  EXPECT_FALSE(chart.frameAxis);
  EXPECT_DOUBLE_EQ(0, chart.mapping.y.min);
  EXPECT_DOUBLE_EQ(4000, chart.mapping.y.max);  // room above the largest value, to a tick

  // MarkerAt reads whatever marker is drawn at the mapped x of a set, or Marker::None when there
  // is none.
  const Marker within = MarkerAt(chart.list, chart.mapping.MapX(1));
  EXPECT_EQ(Marker::Disc, within.shape);
  EXPECT_EQ(kLightGreen, within.colour);
  EXPECT_TRUE(Near(chart.mapping.MapY(2000), within.y));
  const Marker over = MarkerAt(chart.list, chart.mapping.MapX(2));
  EXPECT_EQ(Marker::Square, over.shape);
  EXPECT_EQ(kLightRed, over.colour);
  EXPECT_EQ(2, over.crossLines);  // the second cue: crossed out
  // The third set has no results, so nothing is drawn at its position.
  EXPECT_EQ(Marker::None, MarkerAt(chart.list, chart.mapping.MapX(3)).shape);

  // One grey segment from set 1 to set 2, none into the gap.
  const std::vector<LineItem> curve = LinesOf(chart.list, 8);
  ASSERT_EQ(1u, curve.size());
  EXPECT_TRUE(Near(chart.mapping.MapX(2), curve[0].to.x));
  // The limit line joins the sets' own limits and is named.
  const std::vector<LineItem> limit = LinesOf(chart.list, kRed);
  ASSERT_EQ(1u, limit.size());
  EXPECT_TRUE(Near(chart.mapping.MapY(3400), limit[0].from.y));
  EXPECT_TRUE(FindText(chart.list, "FcLim").has_value());
  // The top tick label 4000 must be written as text next to the axis.
  EXPECT_TRUE(FindText(chart.list, "4000").has_value());
  EXPECT_TRUE(FindText(chart.list, "超過").has_value());  // the legend of the shapes
}

// o.current is zero-based while the label is one-based. Index 1 puts the light blue cursor at x
// position 2, from the top to the bottom of the plot rect, and labels it with number 2 and that
// set's name.
TEST(TaskChart, TheCursorMarksTheShownSet) {
  TaskChartOptions o = OptionsFor("Fc");
  o.current = 1;
  const TaskChart chart = MakeTaskChart(ThreeSets(), o);
  const std::vector<LineItem> cursor = LinesOf(chart.list, kLightBlue);
  ASSERT_EQ(1u, cursor.size());
  EXPECT_TRUE(Near(chart.mapping.MapX(2), cursor[0].from.x));
  EXPECT_TRUE(Near(chart.mapping.rect.top, cursor[0].from.y));
  EXPECT_TRUE(Near(chart.mapping.rect.bottom, cursor[0].to.y));
  EXPECT_TRUE(FindText(chart.list, "No.2 前屈").has_value());
  o.current = 7;  // beyond the list: no cursor
  EXPECT_TRUE(LinesOf(MakeTaskChart(ThreeSets(), o).list, kLightBlue).empty());
}

// Acceptance in per cent against the criterion's threshold and 95, as on the main window.
TEST(TaskChart, AcceptanceThresholdsFollowTheCriterion) {
  // Shares are stored as fractions 0.97, 0.80 and 0.50 but charted in per cent, so the middle
  // marker sits at y 80 and the axis tops out at 100. Under the default criterion, 80 lies between
  // the 70 and 95 lines and becomes a yellow square without cross lines; 97 is green and 50 is
  // red.
  std::vector<TaskChartSet> sets(3);
  const double shares[] = {0.97, 0.80, 0.50};
  for (int i = 0; i < 3; ++i) {
    Results r = WithFc(0);
    r.MomP.Total = shares[i];
    sets[i].results = r;
  }
  TaskChartOptions o = OptionsFor("MomPTotal");
  const TaskChart chart = MakeTaskChart(sets, o);
  EXPECT_TRUE(FindText(chart.list, "70%").has_value());
  EXPECT_TRUE(FindText(chart.list, "95%").has_value());
  EXPECT_EQ(kLightGreen, MarkerAt(chart.list, chart.mapping.MapX(1)).colour);
  EXPECT_EQ(Marker::Square, MarkerAt(chart.list, chart.mapping.MapX(2)).shape);
  EXPECT_EQ(kYellow, MarkerAt(chart.list, chart.mapping.MapX(2)).colour);
  EXPECT_EQ(0, MarkerAt(chart.list, chart.mapping.MapX(2)).crossLines);
  EXPECT_EQ(kLightRed, MarkerAt(chart.list, chart.mapping.MapX(3)).colour);
  EXPECT_TRUE(Near(chart.mapping.MapY(80), MarkerAt(chart.list, chart.mapping.MapX(2)).y));
  EXPECT_DOUBLE_EQ(100, chart.mapping.y.max);

  // Criterion 2 raises the lower threshold to 84.13 per cent, so the same 80 per cent set now
  // grades red.
  o.compressionCriterion = 2;
  const TaskChart jager = MakeTaskChart(sets, o);
  EXPECT_TRUE(FindText(jager.list, "84.13%").has_value());
  EXPECT_EQ(kLightRed, MarkerAt(jager.list, jager.mapping.MapX(2)).colour);
}

// For ACGx the limits come from each set's support range, not from Results. Two red lines are
// drawn at -0.06 and 0.2. The value 0.05 lies inside and is green; 0.25 lies beyond 0.2 and is
// red. The y range reaches below -0.06, so the lower limit line stays off the plot edge.
TEST(TaskChart, CentreOfGravityAgainstTheSupportRangeOfEachSet) {
  std::vector<TaskChartSet> sets(2);
  sets[0].results = sets[1].results = WithFc(0);
  sets[0].results->ACGx = 0.05;
  sets[1].results->ACGx = 0.25;
  sets[0].feet = sets[1].feet = SupportRange{-0.06, 0.2};
  const TaskChart chart = MakeTaskChart(sets, OptionsFor("ACGx"));
  EXPECT_EQ(kLightGreen, MarkerAt(chart.list, chart.mapping.MapX(1)).colour);
  EXPECT_EQ(kLightRed, MarkerAt(chart.list, chart.mapping.MapX(2)).colour);
  const std::vector<LineItem> limits = LinesOf(chart.list, kRed);
  ASSERT_EQ(2u, limits.size());
  EXPECT_TRUE(Near(chart.mapping.MapY(-0.06), limits[0].from.y));
  EXPECT_TRUE(Near(chart.mapping.MapY(0.2), limits[1].from.y));
  EXPECT_TRUE(FindText(chart.list, "かかと") && FindText(chart.list, "つま先"));
  EXPECT_LT(chart.mapping.y.min, -0.06);
}

// The frame axis needs both a frame rate and six-digit names. Then x holds the frame numbers 100
// and 130, and the cursor label adds 130 / 30 = 4.33 s. Dropping the rate, or renaming one set to
// "130", falls back to list positions.
TEST(TaskChart, SixDigitNamesWithAVideoGiveTheFrameAxis) {
  std::vector<TaskChartSet> frames = {{"000100", WithFc(2000), {}}, {"000130", WithFc(2500), {}}};
  TaskChartOptions o = OptionsFor("Fc");
  o.framesPerSecond = 30;
  o.current = 1;
  const TaskChart chart = MakeTaskChart(frames, o);
  EXPECT_TRUE(chart.frameAxis);
  EXPECT_EQ((std::vector<double>{100, 130}), chart.x);
  EXPECT_TRUE(FindText(chart.list, "000130 (4.33s)").has_value());
  EXPECT_TRUE(FindText(chart.list, "4.00s").has_value());  // frame 120 at 30 frames a second
  EXPECT_TRUE(FindText(chart.list, "フレーム / 時間").has_value());

  o.framesPerSecond.reset();
  EXPECT_FALSE(MakeTaskChart(frames, o).frameAxis);
  frames[1].name = "130";
  o.framesPerSecond = 30;
  EXPECT_FALSE(MakeTaskChart(frames, o).frameAxis);
}

// FindTaskChartSet returns the zero-based index of the set nearest in x. A click at 2.3 picks
// index 1; a click at 3.4 picks index 2, even though that set has no results. A click below the
// plot rect, or on a chart with no sets, finds none.
TEST(TaskChart, AClickFindsTheNearestSetInsideThePlot) {
  const TaskChart chart = MakeTaskChart(ThreeSets(), OptionsFor("Fc"));
  const double midY = (chart.mapping.rect.top + chart.mapping.rect.bottom) / 2;
  EXPECT_EQ(1, FindTaskChartSet(chart, {chart.mapping.MapX(2.3), midY}));
  EXPECT_EQ(2, FindTaskChartSet(chart, {chart.mapping.MapX(3.4), midY}));
  EXPECT_FALSE(FindTaskChartSet(chart, {chart.mapping.MapX(2), chart.mapping.rect.bottom + 5}));
  EXPECT_FALSE(FindTaskChartSet(MakeTaskChart({}, OptionsFor("Fc")), {100, midY}));
}

// 200 sets across 800 units: markers every few sets, and where the grade changes.
TEST(TaskChart, ADenseTaskKeepsMarkersApartAndMarksEveryChangeOfGrade) {
  // Indices 100 to 149 exceed the limit, so the grade changes at position 101 and back at 151.
  // Markers are thinned to between 21 and 99 of the 200 sets, yet both change points must still
  // carry one.
  std::vector<TaskChartSet> sets(200);
  for (int i = 0; i < 200; ++i) sets[i].results = WithFc(i >= 100 && i < 150 ? 3600 : 2000);
  const TaskChart chart = MakeTaskChart(sets, OptionsFor("Fc"));
  int markers = 0;
  for (int i = 1; i <= 200; ++i) markers += MarkerAt(chart.list, chart.mapping.MapX(i)).shape != Marker::None;
  EXPECT_LT(markers, 100);
  EXPECT_GT(markers, 20);
  EXPECT_EQ(Marker::Square, MarkerAt(chart.list, chart.mapping.MapX(101)).shape);
  EXPECT_EQ(Marker::Disc, MarkerAt(chart.list, chart.mapping.MapX(151)).shape);
  EXPECT_EQ(199u, LinesOf(chart.list, 8).size());  // the line still joins every set
}

// With no sets, the chart draws the empty-workbook message text checked here.
TEST(TaskChart, AnEmptyWorkbookSaysSo) {
  const TaskChart chart = MakeTaskChart({}, OptionsFor("Fm"));
  EXPECT_TRUE(FindText(chart.list, "保存されたセットがありません").has_value());
}

}  // namespace
}  // namespace lumbatec
