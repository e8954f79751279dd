/*
 * Tests the code that turns calculated results into chart display lists and their labels: the
 * force bars, the two eight-row moment charts, the friction bar, the cleared state and the mapping
 * of a setting to a graph mode. Bars and Lines pull the rectangles or lines out of a DisplayList
 * in drawing order, so a test can index bars by row. Forces builds a Results that holds only the
 * two forces and their limits. DumpGraphs flattens every label and list of a ResultGraphs into
 * text for the golden comparisons at the end. Most other tests check colours, bar ends and label
 * positions in twips case by case, right at their thresholds.
 */
#include "presentation/result_graphs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "model/read_inputs.h"
#include "model/run_model.h"
#include "presentation_test_support.h"

namespace lumbatec {
namespace {


// Keeps the RectItem primitives in the order the list holds them and skips lines and any other
// kind, so bars[row] is the row drawn in that place.
std::vector<RectItem> Bars(const DisplayList& list) {
  std::vector<RectItem> out;
  for (const Primitive& p : list.items) {
    if (const auto* r = std::get_if<RectItem>(&p)) out.push_back(*r);
  }
  return out;
}

// The LineItem counterpart of Bars: limit and reference lines in drawing order, with the
// rectangles left out.
std::vector<LineItem> Lines(const DisplayList& list) {
  std::vector<LineItem> out;
  for (const Primitive& p : list.items) {
    if (const auto* l = std::get_if<LineItem>(&p)) out.push_back(*l);
  }
  return out;
}

// Only Fc, Fm, FcLim and FmLim are set; every other field of Results keeps its default, so the
// force bars depend on these four values alone.
Results Forces(double fc, double fm, double fcLim, double fmLim) {
  Results r;
  r.Fc = fc;
  r.Fm = fm;
  r.FcLim = fcLim;
  r.FmLim = fmLim;
  return r;
}

// Writes the name and the quoted caption, then the anchor x and an alignment word only when the
// label has an anchor. The word table relies on the alignment's integer values 0, 1 and 2 meaning
// left, centre and right.
std::string DumpLabel(const std::string& name, const GraphLabel& label) {
  std::string s = name + " \"" + label.caption + "\"";
  if (label.anchorX) {
    const char* align[] = {"left", "centre", "right"};
    s += " anchor " + std::to_string(*label.anchorX) + " " + align[static_cast<int>(label.align)];
  }
  return s + "\n";
}

// The golden files under graphs/ are compared byte for byte with this text, so reordering or
// renaming any label or list here changes every dump.
std::string DumpGraphs(const ResultGraphs& g) {
  return DumpLabel("lblFc", g.force.lblFc) + DumpLabel("lblFm", g.force.lblFm) +
         DumpLabel("lblFcLimG", g.force.lblFcLimG) + DumpLabel("lblFmLimG", g.force.lblFmLimG) +
         "[picFc]\n" + DumpDisplayList(g.force.picFc) +
         DumpLabel("lblMomG50", g.moments.lblMomG50) +
         DumpLabel("lblMomG100", g.moments.lblMomG100) +
         DumpLabel("lblG250", g.moments.lblG250) + DumpLabel("lblG2100", g.moments.lblG2100) +
         "[picMom(1)]\n" + DumpDisplayList(g.moments.picMom1) + "[picMom(2)]\n" +
         DumpDisplayList(g.moments.picMom2) + DumpLabel("lblFrc", g.friction.lblFrc) +
         "[picFrc]\n" + DumpDisplayList(g.friction.picFrc);
}

// The four values, limits included, decide the scale. 7000 stays 7000 and 7200 gives 10000. A
// limit of exactly 10000 gives 15000, so a largest value already on a multiple of 5000 still moves
// to the next one. All-negative values keep the floor of 7000.
TEST(ResultGraphs, ForceScaleIs7000OrTheNextMultipleOf5000AboveTheLargestForce) {
  struct Case {
    Results r;
    double scale;
  };
  const Case cases[] = {
      {Forces(3000, 4000, 3400, 3470), 7000},  {Forces(7000, 0, 3400, 3470), 7000},
      {Forces(3000, 7200, 3400, 3470), 10000}, {Forces(3000, 4000, 10000, 3470), 15000},
      {Forces(3000, 4000, 3400, 12345), 15000}, {Forces(-5, -5, -1, -1), 7000},
  };
  // Fc and Fm are printed only when a case fails, to tell the cases apart.
  for (const Case& c : cases) EXPECT_EQ(ForceScale(c.r), c.scale) << c.r.Fc << " " << c.r.Fm;
}

TEST(ResultGraphs, ForceBarsDrawLimitLinesAndBarsInTheirHalves) {
  // Every value stays under 7000, so the box is 7000 wide. Fc is under its limit and Fm is over
  // it.
  const ForceBars f = MakeForceBars(Forces(3000, 4000, 3400, 3470));
  // The divider sits at y 50. The Fc limit line and bar fill the top half (the bar runs from 5 to
  // 40) and the Fm ones the bottom half (60 to 95). Only the Fm bar, which is over its limit, has
  // the fill 12 and the printed weight 3; the thin Fc bar shows no weight.
  EXPECT_EQ(DumpDisplayList(f.picFc),
            "box 0.0000 0.0000 7000.0000 100.0000\n"
            "background 15\n"
            "line 0.0000 50.0000 7000.0000 50.0000 colour 0\n"
            "line 3400.0000 0.0000 3400.0000 50.0000 colour 0\n"
            "line 3470.0000 50.0000 3470.0000 100.0000 colour 0\n"
            "rect 0.0000 5.0000 3000.0000 40.0000 fill solid 10 outline 0\n"
            "rect 0.0000 60.0000 4000.0000 95.0000 fill solid 12 outline 0 weight 3.0000\n");
  EXPECT_EQ(f.lblFc.caption, "Fc =3.000kN");
  EXPECT_EQ(f.lblFm.caption, "Fm =4.000kN");
  // The Fc limit caption has one decimal and the Fm limit caption three, unlike the two force
  // captions.
  EXPECT_EQ(f.lblFcLimG.caption, "3.4kN");
  EXPECT_EQ(f.lblFmLimG.caption, "3.470kN");
}

TEST(ResultGraphs, LimitLabelsAreCentredOnTheirLimitLines) {
  const ForceBars f = MakeForceBars(Forces(3000, 8000, 3400, 3470));  // scale 10000
  ASSERT_TRUE(f.lblFcLimG.anchorX);
  // The anchor maps the limit onto the 2145 twips of the picture that start at 7350: 7350 + 0.34 *
  // 2145 = 8079.3.
  EXPECT_DOUBLE_EQ(*f.lblFcLimG.anchorX, 7350 + 3400.0 / 10000 * 2145);
  // Left(width, current) centres a width on the anchor. For the Fc label that is 8079.3 - 150 =
  // 7929.3. For the Fm label it is 7350 + 0.347 * 2145 - 200 = 7894.315.
  EXPECT_DOUBLE_EQ(f.lblFcLimG.Left(300, 0), 7350 + 3400.0 / 10000 * 2145 - 150);
  EXPECT_DOUBLE_EQ(f.lblFmLimG.Left(400, 0), 7350 + 3470.0 / 10000 * 2145 - 200);
}

TEST(ResultGraphs, ForceBarIsRedOnlyAboveItsLimit) {
  struct Case {
    double force;
    double limit;
    int colour;
  };
  const Case cases[] = {
      {3400, 3400, kLightGreen}, {3400.001, 3400, kLightRed}, {0, 3400, kLightGreen},
      {-200, 3400, kLightGreen}, {-200, -1, kLightRed},
  };
  for (const Case& c : cases) {
    // Fc and Fm get the same force and limit, so both bars must give the same answer.
    const ForceBars f = MakeForceBars(Forces(c.force, c.force, c.limit, c.limit));
    const std::vector<RectItem> bars = Bars(f.picFc);
    ASSERT_EQ(bars.size(), 2u);
    for (const RectItem& bar : bars) {
      EXPECT_EQ(bar.fillColour, c.colour) << c.force << " against " << c.limit;
      // A bar's right end is the force itself in picture units, and a negative force draws a bar
      // of zero width.
      EXPECT_EQ(bar.corner2.x, c.force > 0 ? c.force : 0);
    }
  }
}

// A limit below zero draws no line; its label reads "<0" at the left end of its room, just
// right of the "0" caption over picFc's left edge.
TEST(ResultGraphs, NegativeLimitDrawsNoLineAndShowsBelowZeroAtTheLeft) {
  const ForceBars f = MakeForceBars(Forces(3000, 4000, -1, 3470));
  // Only two lines remain because the Fc limit line is dropped.
  EXPECT_EQ(Lines(f.picFc).size(), 2u);  // the divider and the Fm limit only
  EXPECT_EQ(f.lblFcLimG.caption, "<0");
  ASSERT_TRUE(f.lblFcLimG.anchorX);
  // With no line, the label goes to the left bound, 120 twips past the picture's left edge. Its
  // width and its current position 1234 play no part.
  EXPECT_EQ(f.lblFcLimG.Left(300, 1234), 7350 + 120);
  EXPECT_EQ(f.lblFmLimG.caption, "3.470kN");
}

// The limit labels keep clear of the "0" caption and of the window's right edge, however
// close to either their line lies.
TEST(ResultGraphs, LimitLabelsStayBetweenTheZeroCaptionAndTheWindowEdge) {
  struct Case {
    double limit;  // N, against the scale 7000
    double width;  // twips of the label
    double left;   // where it goes
  };
  // The left bound leaves 120 twips for the "0" caption at the picture's edge. The right bound
  // stops 60 twips short of 9630.
  const double minLeft = 7350 + 120;
  const double maxRight = 9630 - 60;
  // First case: 7350 + 3400 / 7000 * 2145 = 8391.9, minus half the width gives 8091.9, which fits.
  // With a limit of 100 the label would start at 7080 and is moved to 7470. With 6761 and a width
  // of 900 it would end at 9871.8 and is moved back to 8670.
  const Case cases[] = {
      {3400, 600, 7350 + 3400.0 / 7000 * 2145 - 300},  // room enough: centred on the line
      {100, 600, minLeft},                             // would cover the "0"
      {0, 600, minLeft},
      {6761, 900, maxRight - 900},                     // would pass the window's edge
      {7000, 900, maxRight - 900},
  };
  for (const Case& c : cases) {
    // Zero forces keep the scale at 7000, so each limit alone places its label.
    const ForceBars f = MakeForceBars(Forces(0, 0, c.limit, c.limit));
    EXPECT_DOUBLE_EQ(f.lblFcLimG.Left(c.width, 0), c.left) << c.limit;
    EXPECT_DOUBLE_EQ(f.lblFmLimG.Left(c.width, 0), c.left) << c.limit;
  }
}

// KeepInside(start, width, lo, hi) moves the span into [lo, hi - width]. For example 95 + 10
// passes 100, so the span moves to 90. When the span is wider than the room the left bound wins.
TEST(ResultGraphs, KeepInsideMovesASpanIntoItsRoomAndPrefersTheLeftBound) {
  EXPECT_EQ(KeepInside(50, 10, 0, 100), 50);
  EXPECT_EQ(KeepInside(95, 10, 0, 100), 90);
  EXPECT_EQ(KeepInside(-5, 10, 0, 100), 0);
  EXPECT_EQ(KeepInside(50, 200, 0, 100), 0);  // wider than the room
}

TEST(ResultGraphs, MomentScaleLabelsFollowTheTotal) {
  struct Case {
    double total;
    double scale;
    const char* half;
    const char* full;
  };
  // The scale is the smallest multiple of 500 strictly above the total: 0 gives 500, 500 gives
  // 1000 and 1234 gives 1500. The half caption is scale / 2000 with two decimals, and the full
  // caption is scale / 1000 with one decimal and kNm.
  const Case cases[] = {
      {0, 500, "0.25", "0.5kNm"}, {500, 1000, "0.50", "1.0kNm"}, {1234, 1500, "0.75", "1.5kNm"},
  };
  for (const Case& c : cases) {
    ParameterSet set;
    set.results.Mom = AllJoints(10);
    set.results.Mom.Total = c.total;
    set.results.MomP = AllJoints(1);
    const MomentCharts charts = MakeMomentCharts(set, GraphMode::Acceptance, kCriterion34kN);
    EXPECT_EQ(MomentScale(c.total), c.scale);
    EXPECT_EQ(charts.lblMomG50.caption, c.half);
    EXPECT_EQ(charts.lblMomG100.caption, c.full);
    // The chart runs 1875 twips from 5565. The half label is centred on its middle and the full
    // label ends at its right edge, whatever the scale.
    EXPECT_DOUBLE_EQ(charts.lblMomG50.Left(200, 0), 5565 + 1875 / 2.0 - 100);
    EXPECT_DOUBLE_EQ(charts.lblMomG100.Left(400, 0), 5565 + 1875 - 400);
  }
}

TEST(ResultGraphs, MomentBarsShowMagnitudesAndStopShortOfTheRightEdge) {
  ParameterSet set;
  set.results.Mom = AllJoints(0);
  set.results.Mom.Head = -250;     // negative: drawn by its magnitude
  set.results.Mom.Elbow = 999;     // beyond 0.995 of the scale 1000
  set.results.Mom.Total = 700;     // scale 1000
  set.results.MomP = AllJoints(1);
  const std::vector<RectItem> bars =
      Bars(MakeMomentCharts(set, GraphMode::Acceptance, kCriterion34kN).picMom1);
  ASSERT_EQ(bars.size(), 8u);
  // Bars are percentages of the scale 1000. The head's -250 is drawn as 25, and the elbow's 999
  // (99.9) is cut to 99.5.
  EXPECT_DOUBLE_EQ(bars[0].corner2.x, 25);
  EXPECT_DOUBLE_EQ(bars[1].corner2.x, 99.5);
  EXPECT_DOUBLE_EQ(bars[7].corner2.x, 70);
  for (int row = 0; row < 8; ++row) {
    // Each row is 100 units tall, and its bar leaves 10 units above and below.
    EXPECT_EQ(bars[row].corner1.y, row * 100 + 10);
    EXPECT_EQ(bars[row].corner2.y, row * 100 + 90);
    // The total row (row 7) is drawn darker than the seven joint rows.
    EXPECT_EQ(bars[row].fillColour, row == 7 ? kCyan : kLightCyan);
  }
}

TEST(ResultGraphs, SecondChartColoursChangeAtTheirThresholds) {
  struct Case {
    GraphMode mode;
    int criterion;
    double value;  // as stored: MomP as a fraction, %MVC, minutes
    int colour;
    double width;
  };
  // Acceptance with the 34kN criterion is green from 0.95, yellow from 0.70 and red below. Jager
  // turns 0.70 red, and Genaidy makes 0.8413 the yellow boundary. %MVC is yellow from 5 and red
  // from 50. Holding time is always light cyan, with its width as minutes out of 20, so 5 gives 25
  // and 20 is capped at 99.5.
  const Case cases[] = {
      {GraphMode::Acceptance, kCriterion34kN, 0.70, kYellow, 70},
      {GraphMode::Acceptance, kCriterion34kN, 0.6999, kLightRed, 69.99},
      {GraphMode::Acceptance, kCriterionJager, 0.70, kLightRed, 70},
      {GraphMode::Acceptance, kCriterionGenaidy, 0.8413, kYellow, 84.13},
      {GraphMode::Acceptance, kCriterionGenaidy, 0.84, kLightRed, 84},
      {GraphMode::Acceptance, kCriterion34kN, 0.95, kLightGreen, 95},
      {GraphMode::Acceptance, kCriterion34kN, 0.9499, kYellow, 94.99},
      {GraphMode::Acceptance, kCriterion34kN, 1.0, kLightGreen, 99.5},
      {GraphMode::Mvc, kCriterion34kN, 4.99, kLightGreen, 4.99},
      {GraphMode::Mvc, kCriterion34kN, 5, kYellow, 5},
      {GraphMode::Mvc, kCriterion34kN, 49.99, kYellow, 49.99},
      {GraphMode::Mvc, kCriterion34kN, 50, kLightRed, 50},
      {GraphMode::HoldingTime, kCriterion34kN, 20, kLightCyan, 99.5},
      {GraphMode::HoldingTime, kCriterion34kN, 5, kLightCyan, 25},
  };
  for (const Case& c : cases) {
    ParameterSet set;
    set.results.Mom = AllJoints(100);
    // All three stored result kinds get the same value, so whichever one the mode reads, the case
    // holds.
    set.results.MomP = AllJoints(c.value);
    set.results.MomMVC = AllJoints(c.value);
    set.results.MomTTM = AllJoints(c.value);
    const std::vector<RectItem> bars = Bars(MakeMomentCharts(set, c.mode, c.criterion).picMom2);
    ASSERT_EQ(bars.size(), 8u);
    const std::string what = std::to_string(static_cast<int>(c.mode)) + "/" +
                             std::to_string(c.criterion) + " " + std::to_string(c.value);
    EXPECT_EQ(bars[0].fillColour, c.colour) << what;
    // The darker total-row colour is taken to sit 8 below the light colour of the joint rows.
    EXPECT_EQ(bars[7].fillColour, c.colour - 8) << what << " (total row, darker)";
    // A fraction times 100 is not exact in binary, so the width is compared with a tolerance.
    EXPECT_NEAR(bars[0].corner2.x, c.width, 1e-9) << what;
  }
}

// Beyond its limit a bar is outlined bold as well as red, so that it reads without colour.
TEST(ResultGraphs, BarsBeyondTheirLimitHaveABoldOutline) {
  const ForceBars force = MakeForceBars(Forces(3500, 3000, 3400, 3470));
  const std::vector<RectItem> forceBars = Bars(force.picFc);
  EXPECT_EQ(forceBars[0].outlineWeight, kBoldLine);  // Fc above FcLim
  EXPECT_EQ(forceBars[1].outlineWeight, kThinLine);
  // The friction bar is bold from 0.9, the same boundary at which it turns red.
  EXPECT_EQ(Bars(MakeFrictionBar(0.9).picFrc)[0].outlineWeight, kBoldLine);
  EXPECT_EQ(Bars(MakeFrictionBar(0.8999).picFrc)[0].outlineWeight, kThinLine);

  struct Case {
    GraphMode mode;
    double value;  // as stored
    double outline;
  };
  const Case cases[] = {
      {GraphMode::Acceptance, 0.6999, kBoldLine}, {GraphMode::Acceptance, 0.70, kThinLine},
      {GraphMode::Mvc, 50, kBoldLine},            {GraphMode::Mvc, 49.99, kThinLine},
      {GraphMode::HoldingTime, 0, kThinLine},
  };
  for (const Case& c : cases) {
    ParameterSet set;
    set.results.Mom = AllJoints(100);
    set.results.MomP = set.results.MomMVC = set.results.MomTTM = AllJoints(c.value);
    const MomentCharts charts = MakeMomentCharts(set, c.mode, kCriterion34kN);
    for (const RectItem& bar : Bars(charts.picMom2)) {
      EXPECT_EQ(bar.outlineWeight, c.outline) << static_cast<int>(c.mode) << " " << c.value;
    }
    // The first moment chart has no limit, so its bars stay thin in every mode.
    for (const RectItem& bar : Bars(charts.picMom1)) EXPECT_EQ(bar.outlineWeight, kThinLine);
  }
}

TEST(ResultGraphs, SecondChartReferenceLinesAndCaptionsFollowTheMode) {
  struct Case {
    GraphMode mode;
    int criterion;
    std::vector<double> lines;
    const char* g50;
    const char* g100;
  };
  // The lines are the reference marks in percent across all eight rows. Acceptance draws 95, the
  // criterion's threshold and 50. %MVC draws 50, 5 and 50 again. Holding time draws 50 twice and
  // labels its scale in minutes, with 20 as the full width.
  const Case cases[] = {
      {GraphMode::Acceptance, kCriterion34kN, {95, 70, 50}, "50", "100%"},
      {GraphMode::Acceptance, kCriterionGenaidy, {95, 84.13, 50}, "50", "100%"},
      {GraphMode::Mvc, kCriterion34kN, {50, 5, 50}, "50", "100%"},
      {GraphMode::HoldingTime, kCriterion34kN, {50, 50}, "10", "20分"},
  };
  for (const Case& c : cases) {
    ParameterSet set;
    set.results.Mom = AllJoints(100);
    set.results.MomP = set.results.MomMVC = set.results.MomTTM = AllJoints(0);
    const MomentCharts charts = MakeMomentCharts(set, c.mode, c.criterion);
    const std::vector<LineItem> lines = Lines(charts.picMom2);
    ASSERT_EQ(lines.size(), c.lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].from.x, c.lines[i]);
      EXPECT_EQ(lines[i].to.x, c.lines[i]);
      EXPECT_EQ(lines[i].from.y, 0);
      EXPECT_EQ(lines[i].to.y, 800);
    }
    EXPECT_EQ(charts.lblG250.caption, c.g50);
    EXPECT_EQ(charts.lblG2100.caption, c.g100);
  }
}

TEST(ResultGraphs, SittingLeavesKneeAndAnkleRowsEmpty) {
  InputForm form;
  form.standing = false;
  const ModelState m = Evaluate(form);
  // This guard proves the knee moment exists, so the empty rows below come from sitting and not
  // from a zero value.
  ASSERT_NE(m.working.results.Mom.Knee, 0);
  for (GraphMode mode : {GraphMode::Acceptance, GraphMode::Mvc, GraphMode::HoldingTime}) {
    const MomentCharts charts = MakeMomentCharts(m.working, mode, kCriterion34kN);
    for (const DisplayList* list : {&charts.picMom1, &charts.picMom2}) {
      const std::vector<RectItem> bars = Bars(*list);
      ASSERT_EQ(bars.size(), 8u);
      // Row 5 is the knee and row 6 the ankle. Both keep a zero-width bar, so every list still has
      // eight rows.
      EXPECT_EQ(bars[5].corner2.x, 0);
      EXPECT_EQ(bars[6].corner2.x, 0);
      EXPECT_GT(bars[4].corner2.x, 0);  // the hip still has its bar
    }
  }
}

TEST(ResultGraphs, FrictionBarColourIsDecidedBeforeTheCap) {
  struct Case {
    double frc;
    int colour;
    double width;
    const char* caption;
  };
  // The colour comes from the raw coefficient: yellow from 0.5 and red from 0.9. Only the width is
  // capped at 99.5. Above 1 the caption changes to "Frc>1", and 1.0 itself still prints its value.
  const Case cases[] = {
      {0.4999, kLightGreen, 49.99, "Frc=0.500"}, {0.5, kYellow, 50, "Frc=0.500"},
      {0.8999, kYellow, 89.99, "Frc=0.900"},     {0.9, kLightRed, 90, "Frc=0.900"},
      {1.0, kLightRed, 99.5, "Frc=1.000"},       {1.2, kLightRed, 99.5, "Frc>1"},
      {0, kLightGreen, 0, "Frc=0.000"},
  };
  for (const Case& c : cases) {
    const FrictionBar f = MakeFrictionBar(c.frc);
    const std::vector<RectItem> bars = Bars(f.picFrc);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].fillColour, c.colour) << c.frc;
    EXPECT_NEAR(bars[0].corner2.x, c.width, 1e-9) << c.frc;
    EXPECT_EQ(f.lblFrc.caption, c.caption);
  }
  const std::vector<LineItem> lines = Lines(MakeFrictionBar(0.3).picFrc);
  ASSERT_EQ(lines.size(), 2u);
  // The two marks stand at the colour thresholds 0.5 and 0.9, drawn in percent.
  EXPECT_EQ(lines[0].from.x, 50);
  EXPECT_EQ(lines[1].from.x, 90);
}

TEST(ResultGraphs, ClearingBlanksTheBoxesAndResetsTheLabels) {
  const ClearedResults all = MakeClearedResults(ClearScope::All);
  for (const DisplayList* list : {&all.picFc, &all.picMom1, &all.picMom2, &all.picPS}) {
    EXPECT_TRUE(list->items.empty());
    EXPECT_EQ(list->background, kWhite);
  }
  EXPECT_EQ(all.lblFc, "Fc");
  EXPECT_EQ(all.lblFm, "Fm");
  EXPECT_EQ(all.lblFmLim, "Fmlim");
  for (const GraphLabel* limit : {&all.lblFcLimG, &all.lblFmLimG}) {
    EXPECT_EQ(limit->caption, "");
    // With no anchor, Left returns the current position unchanged, so a cleared limit label stays
    // where it was.
    EXPECT_EQ(limit->Left(300, 1234), 1234);  // stays where it is
  }
  ASSERT_TRUE(all.friction);
  EXPECT_TRUE(all.friction->picFrc.items.empty());
  EXPECT_EQ(all.friction->lblFrc.caption, "Frc");

  const ClearedResults partial = MakeClearedResults(ClearScope::KeepFriction);
  // An empty optional means the friction widgets are not touched at all. Force and moment pictures
  // are still cleared.
  EXPECT_FALSE(partial.friction);  // picFrc and lblFrc keep what they show
  EXPECT_TRUE(partial.picPS.items.empty());
  EXPECT_EQ(partial.lblFmLim, "Fmlim");
}

TEST(ResultGraphs, GraphModeOfSettingFallsBackToAcceptance) {
  EXPECT_EQ(GraphModeOf(1), GraphMode::Acceptance);
  EXPECT_EQ(GraphModeOf(2), GraphMode::Mvc);
  EXPECT_EQ(GraphModeOf(3), GraphMode::HoldingTime);
  // Any setting outside 1 to 3, zero included, falls back to Acceptance.
  EXPECT_EQ(GraphModeOf(0), GraphMode::Acceptance);
  EXPECT_EQ(GraphModeOf(7), GraphMode::Acceptance);
}

TEST(ResultGraphs, DefaultPostureMatchesGoldenDumps) {
  // The default InputForm is run through the full model, then dumped once in each mode.
  const ModelState m = Evaluate(InputForm{});
  ExpectGolden("graphs/default_acceptance.txt", DumpGraphs(MakeResultGraphs(m, GraphMode::Acceptance)));
  ExpectGolden("graphs/default_mvc.txt", DumpGraphs(MakeResultGraphs(m, GraphMode::Mvc)));
  ExpectGolden("graphs/default_holding_time.txt", DumpGraphs(MakeResultGraphs(m, GraphMode::HoldingTime)));
}

TEST(ResultGraphs, HeavySittingLoadWithJagerMatchesGoldenDump) {
  InputForm form;
  form.standing = false;
  form.cmbJG.index = 1;  // Jager
  form.Text(Field::Lw) = "45";
  form.Text(Field::Ld) = "80";
  const ModelState m = Evaluate(form);
  // This confirms the combo index selects Jager before the golden dump is trusted.
  EXPECT_EQ(m.CompressionCriterion, kCriterionJager);
  ExpectGolden("graphs/sitting_jager_acceptance.txt",
               DumpGraphs(MakeResultGraphs(m, GraphMode::Acceptance)));
}

}  // namespace
}  // namespace lumbatec
