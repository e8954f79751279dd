#include "presentation/what_if_chart.h"

#include <gtest/gtest.h>

#include "chart_test_queries.h"

namespace lumbatec {
namespace {

using test::FindText;
using test::LinesOf;
using test::MarkerAt;
using test::Near;

// Fc rising with the load, past the limit at the last point; no results at 15.
std::vector<WhatIfPoint> Curve() {
  std::vector<WhatIfPoint> curve;
  for (double lw : {0.0, 5.0, 10.0, 15.0, 20.0}) {
    WhatIfPoint p;
    p.value = lw;
    if (lw != 15) {
      Results r;
      for (int i = 0; i < kResultCount; ++i) ResultValue(r, i) = 0;
      r.Fc = 2000 + 80 * lw;
      r.FcLim = 3400;
      r.Frc = lw / 40;
      p.results = r;
    }
    curve.push_back(p);
  }
  return curve;
}

WhatIfChartOptions Options() {
  WhatIfChartOptions o;
  o.field = Field::Lw;
  o.current = 10;
  o.quantities = {*FindChartQuantity("Fc"), *FindChartQuantity("Frc")};
  return o;
}

TEST(WhatIfChart, OnePanelPerResultOverTheInputsRange) {
  const DisplayList list = MakeWhatIfChart(Curve(), Options());
  EXPECT_TRUE(FindText(list, "腰部椎間板圧迫力 Fc (N)").has_value());
  EXPECT_TRUE(FindText(list, "必要最大静止摩擦係数 Frc").has_value());
  EXPECT_TRUE(FindText(list, "荷物重量または力Lw(kg)").has_value());
  EXPECT_TRUE(FindText(list, kWhatIfNote).has_value());
  EXPECT_TRUE(FindText(list, kWhatIfNoteSpins).has_value());
  // The current value marked in both panels, labelled once.
  EXPECT_EQ(2u, LinesOf(list, kLightBlue).size());
  EXPECT_TRUE(FindText(list, "現在値 10").has_value());
  // Limits: FcLim in the first panel, 0.9 (and 0.5) in the second.
  EXPECT_TRUE(FindText(list, "FcLim").has_value());
  EXPECT_TRUE(FindText(list, "0.9").has_value());
}

TEST(WhatIfChart, MarkersGradedAndGapsWhereTheInputsWereInvalid) {
  const DisplayList list = MakeWhatIfChart(Curve(), Options());
  // x of the points: 0 to 20 over the same plot width in both panels.
  const std::vector<LineItem> cursor = LinesOf(list, kLightBlue);
  ASSERT_EQ(2u, cursor.size());
  const double x10 = cursor[0].from.x;
  const std::vector<LineItem> curve = LinesOf(list, 8);
  // Two panels, each with segments 0-5, 5-10 and none around the gap at 15.
  EXPECT_EQ(4u, curve.size());
  const double x5 = curve[0].to.x;
  const double x0 = curve[0].from.x;
  const double dx = x5 - x0;
  EXPECT_TRUE(Near(x10, x0 + 2 * dx));
  EXPECT_EQ(test::Marker::Disc, MarkerAt(list, x0).shape);
  EXPECT_EQ(test::Marker::None, MarkerAt(list, x0 + 3 * dx).shape);
  // The Frc panel comes last: 0.5 at 20 is borderline, a yellow square.
  const test::Marker last = MarkerAt(list, x0 + 4 * dx);
  EXPECT_EQ(test::Marker::Square, last.shape);
  EXPECT_EQ(kYellow, last.colour);
}

TEST(WhatIfChart, WithoutResultsChosenItAsksForThem) {
  WhatIfChartOptions o = Options();
  o.quantities.clear();
  EXPECT_TRUE(FindText(MakeWhatIfChart(Curve(), o), "結果を選んでください").has_value());
}

}  // namespace
}  // namespace lumbatec
