/*
 * Builds the main window's result graphics as display lists in box-local units. The force box is W
 * × 100 in newtons, each joint chart is 100 × 800 with eight rows, and the friction box is 100 ×
 * 100. Labels are anchored in twips on the window at design size. MakeResultGraphs composes the
 * force bars, the moment charts and the friction bar from the working set. The overloads that take
 * a scale let two sets drawn side by side share it. The chart rows read one JointValues member
 * each, through member pointers.
 */
#include "presentation/result_graphs.h"

#include <algorithm>
#include <cmath>

#include "presentation/number_format.h"
#include "presentation/posture_figure.h"
#include "presentation/result_grading.h"

namespace lumbatec {
namespace {

constexpr double kForceBoxHeight = 100;
constexpr double kChartWidth = 100;
constexpr double kChartHeight = 800;
// 800 / 8 = 100 units per row; bars are inset by 10 at the top and bottom, so row 0 spans 10 to
// 90.
constexpr double kRowHeight = kChartHeight / kChartRows;
constexpr double kBarCap = 0.995;  // a bar never reaches the right edge of its box
constexpr int kTotalRow = kChartRows - 1;
constexpr int kKneeRow = 5;
constexpr int kAnkleRow = 6;

// Chart rows in order: neck, elbow, shoulder, L5/S1, hip, knee, ankle, total.
constexpr std::array<double JointValues::*, kChartRows> kRowJoints = {
    &JointValues::Head, &JointValues::Elbow, &JointValues::Shoulder, &JointValues::L5S1,
    &JointValues::Hip,  &JointValues::Knee,  &JointValues::Ankle,    &JointValues::Total};

// Room the "0" caption, centred on picFc's left edge, takes right of that edge, with a gap.
constexpr double kZeroCaptionRoom = 120;
constexpr double kFormMargin = 60;  // between a label and the window's right edge

// Caption of a limit label above or below picFc and its anchor on the limit line; a limit
// below zero has no line, and its label reads "<0" at the left end of the room.
GraphLabel LimitLabel(double limit, double scale, int decimals) {
  // 7350 + 120 = 7470 twips on the left and 9630 - 60 = 9570 on the right.
  const double minLeft = kPicFcPlace.left + kZeroCaptionRoom;
  const double maxRight = kFormWidth - kFormMargin;
  if (limit < 0) return {"<0", minLeft, HAlign::Left, minLeft, maxRight};
  // Converts newtons on the box's scale to twips: a limit of 3400 N on a scale of 7000 lies at
  // 7350 + 3400 / 7000 × 2145 ≈ 8391.9.
  const double x = kPicFcPlace.left + limit / scale * kPicFcPlace.width;
  return {FormatFixed(limit / 1000, decimals) + "kN", x, HAlign::Centre, minLeft, maxRight};
}

// A force bar in one half of picFc: red and outlined bold when it exceeds its limit, else
// light green.
void AddForceBar(DisplayList& list, double force, double limit, double top, double bottom) {
  // A negative force draws a zero-length bar, and the clamped value is what is compared with the
  // limit.
  const double v = force > 0 ? force : 0;
  const int colour = ForceColour(v, limit);
  list.AddBar({0, top}, {v, bottom}, colour, BarOutline(colour == kLightRed));
}

void AddVerticalLine(DisplayList& list, double x, double height) {
  list.AddLine({x, 0}, {x, height});
}

// The eight bars of a chart with scale s; colourOf gives each row's palette index, and a
// bar beyond the chart's limit has a bold outline.
template <typename ColourOf>
void AddChartBars(DisplayList& list, ChartKind kind, int criterion,
                  const std::array<double, kChartRows>& values, double s, ColourOf colourOf) {
  for (int row = 0; row < kChartRows; ++row) {
    // A value past the cap is clamped: with s = 1000, a value of 1200 becomes 995 and the bar ends
    // at 99.5. The outline test then uses the clamped magnitude.
    double v = std::abs(values[row]);
    if (v / s > kBarCap) v = kBarCap * s;
    const double top = row * kRowHeight + 10;
    const double bottom = (row + 1) * kRowHeight - 10;
    list.AddBar({0, top}, {v / s * kChartWidth, bottom}, colourOf(row, v),
                BarOutline(ChartValueOverLimit(kind, v, criterion)));
  }
}

DisplayList MakeMomentChart(const ParameterSet& set, double scale) {
  DisplayList list = MakeBlankBox({0, 0, kChartWidth, kChartHeight});
  AddVerticalLine(list, 50, kChartHeight);
  AddChartBars(list, ChartKind::Moment, kCriterion34kN, ChartRowValues(set, ChartKind::Moment),
               scale, [](int row, double) { return row == kTotalRow ? kCyan : kLightCyan; });
  return list;
}

DisplayList MakeSecondChart(const ParameterSet& set, GraphMode mode, int compressionCriterion) {
  DisplayList list = MakeBlankBox({0, 0, kChartWidth, kChartHeight});
  // d is the mode's lower threshold line. Holding time keeps the default of 50, which on the
  // 20-minute scale marks 10 minutes, matching the "10" label.
  double d = 50;
  if (mode == GraphMode::Acceptance) {
    AddVerticalLine(list, 95, kChartHeight);
    d = AcceptanceThreshold(compressionCriterion);
  } else if (mode == GraphMode::Mvc) {
    AddVerticalLine(list, 50, kChartHeight);
    d = 5;
  }
  AddVerticalLine(list, d, kChartHeight);
  AddVerticalLine(list, 50, kChartHeight);
  // Holding time is charted over 20 minutes, the "20分" label, and the others over 100 %.
  const double scale = mode == GraphMode::HoldingTime ? 20 : 100;
  const double threshold = AcceptanceThreshold(compressionCriterion);
  const ChartKind kind = ChartKindOf(mode);
  AddChartBars(list, kind, compressionCriterion, ChartRowValues(set, kind), scale,
               [&](int row, double v) {
                 const int colour = SecondChartColour(mode, v, threshold);
                 return row == kTotalRow ? colour - 8 : colour;  // the darker shade of the hue
               });
  return list;
}

}  // namespace

GraphMode GraphModeOf(int defaultGraph) {
  if (defaultGraph == 2) return GraphMode::Mvc;
  if (defaultGraph == 3) return GraphMode::HoldingTime;
  return GraphMode::Acceptance;
}

ChartKind ChartKindOf(GraphMode mode) {
  switch (mode) {
    case GraphMode::Acceptance: return ChartKind::Acceptance;
    case GraphMode::Mvc: return ChartKind::Mvc;
    case GraphMode::HoldingTime: return ChartKind::HoldingTime;
  }
  return ChartKind::Acceptance;
}

std::array<double, kChartRows> ChartRowValues(const ParameterSet& set, ChartKind kind) {
  const Results& r = set.results;
  // Moments are the default source; acceptance is held as a fraction and multiplied by 100 to give
  // per cent.
  const JointValues* source = &r.Mom;
  double factor = 1;
  switch (kind) {
    case ChartKind::Moment: break;
    case ChartKind::Acceptance: source = &r.MomP; factor = 100; break;
    case ChartKind::Mvc: source = &r.MomMVC; break;
    case ChartKind::HoldingTime: source = &r.MomTTM; break;
  }
  std::array<double, kChartRows> values{};
  for (int row = 0; row < kChartRows; ++row) values[row] = source->*kRowJoints[row] * factor;
  // Stnd other than 1 is the sitting case, so the knee and ankle rows show nothing.
  if (set.Stnd != 1) {
    values[kKneeRow] = 0;
    values[kAnkleRow] = 0;
  }
  return values;
}

double ForceScale(const Results& r) {
  // Examples: a largest value of 7200 gives (1 + 1) × 5000 = 10000; exactly 10000 gives 15000,
  // because the result is always strictly above.
  const double m = std::max({r.Fc, r.Fm, r.FcLim, r.FmLim});
  if (m <= 7000) return 7000;
  return (std::floor(m / 5000) + 1) * 5000;
}

// Examples: 1200 Nm gives (2 + 1) × 500 = 1500, and exactly 1000 also gives 1500.
double MomentScale(double momTotal) { return (std::floor(momTotal / 500) + 1) * 500; }

bool ChartValueOverLimit(ChartKind kind, double magnitude, int compressionCriterion) {
  switch (kind) {
    // A low acceptance is the bad case, so the test is "below", unlike %MVC.
    case ChartKind::Acceptance: return magnitude < AcceptanceThreshold(compressionCriterion);
    case ChartKind::Mvc: return magnitude >= 50;
    case ChartKind::Moment:
    case ChartKind::HoldingTime: return false;
  }
  return false;
}

std::vector<double> ChartThresholds(ChartKind kind, int compressionCriterion) {
  switch (kind) {
    case ChartKind::Acceptance: return {95, AcceptanceThreshold(compressionCriterion)};
    case ChartKind::Mvc: return {5};
    case ChartKind::Moment:
    case ChartKind::HoldingTime: return {};
  }
  return {};
}

double BarOutline(bool overLimit) { return overLimit ? kBoldLine : kThinLine; }

double KeepInside(double left, double width, double minLeft, double maxRight) {
  // Example: a left edge of 9400 and a width of 300 with bounds 7470 to 9570 is moved to 9570 -
  // 300 = 9270, which stays because it is above 7470.
  return std::max(std::min(left, maxRight - width), minLeft);
}

double GraphLabel::Left(double labelWidth, double currentLeft) const {
  if (!anchorX) return currentLeft;
  double left = *anchorX;
  if (align == HAlign::Centre) left -= labelWidth / 2;
  if (align == HAlign::Right) left -= labelWidth;
  return KeepInside(left, labelWidth, minLeft, maxRight);
}

ForceBars MakeForceBars(const Results& r) { return MakeForceBars(r, ForceScale(r)); }

// The box is w newtons wide, so forces and limits serve directly as x coordinates; the line at y =
// 50 splits the Fc half from the Fm half.
ForceBars MakeForceBars(const Results& r, double w) {
  ForceBars out;
  out.lblFc.caption = "Fc =" + FormatFixed(r.Fc / 1000, 3) + "kN";
  out.lblFm.caption = "Fm =" + FormatFixed(r.Fm / 1000, 3) + "kN";
  DisplayList& list = out.picFc = MakeBlankBox({0, 0, w, kForceBoxHeight});
  list.AddLine({0, 50}, {w, 50});
  // A negative limit gets no line; its label reads "<0" instead.
  if (r.FcLim >= 0) list.AddLine({r.FcLim, 0}, {r.FcLim, 50});
  if (r.FmLim >= 0) list.AddLine({r.FmLim, 50}, {r.FmLim, 100});
  AddForceBar(list, r.Fc, r.FcLim, 5, 40);
  AddForceBar(list, r.Fm, r.FmLim, 60, 95);
  // The Fc limit is shown with one decimal and the Fm limit with three.
  out.lblFcLimG = LimitLabel(r.FcLim, w, 1);
  out.lblFmLimG = LimitLabel(r.FmLim, w, 3);
  return out;
}

MomentCharts MakeMomentCharts(const ParameterSet& set, GraphMode mode, int compressionCriterion) {
  return MakeMomentCharts(set, mode, compressionCriterion, MomentScale(set.results.Mom.Total));
}

MomentCharts MakeMomentCharts(const ParameterSet& set, GraphMode mode, int compressionCriterion,
                              double s1) {
  MomentCharts out;
  out.picMom1 = MakeMomentChart(set, s1);
  // With s1 = 1500 the labels read "0.75" at the chart's middle and "1.5kNm" at its right edge.
  out.lblMomG50 = {FormatFixed(s1 / 2 / 1000, 2),
                   kPicMom1Place.left + kPicMom1Place.width / 2, HAlign::Centre};
  out.lblMomG100 = {FormatFixed(s1 / 1000, 1) + "kNm", kPicMom1Place.left + kPicMom1Place.width,
                    HAlign::Right};
  const bool minutes = mode == GraphMode::HoldingTime;
  out.lblG250.caption = minutes ? "10" : "50";
  out.lblG2100.caption = minutes ? "20分" : "100%";
  out.picMom2 = MakeSecondChart(set, mode, compressionCriterion);
  return out;
}

FrictionBar MakeFrictionBar(double frc) {
  FrictionBar out;
  // Values above 1 are captioned "Frc>1"; the bar itself stops at 0.995 of the box.
  out.lblFrc.caption = frc > 1 ? "Frc>1" : "Frc=" + FormatFixed(frc, 3);
  DisplayList& list = out.picFrc = MakeBlankBox({0, 0, 100, 100});
  AddVerticalLine(list, 50, 100);
  AddVerticalLine(list, 90, 100);
  const int colour = FrictionColour(frc);
  const double v = frc > kBarCap ? kBarCap : frc;
  list.AddBar({0, 20}, {v * 100, 80}, colour, BarOutline(colour == kLightRed));
  return out;
}

ResultGraphs MakeResultGraphs(const ModelState& m, GraphMode mode) {
  return {MakeForceBars(m.working.results),
          MakeMomentCharts(m.working, mode, m.CompressionCriterion),
          MakeFrictionBar(m.working.results.Frc)};
}

ClearedResults MakeClearedResults(ClearScope scope) {
  ClearedResults out;
  // The cleared force box uses the smallest force scale, 7000 N.
  out.picFc = MakeBlankBox({0, 0, 7000, kForceBoxHeight});
  out.picMom1 = MakeBlankBox({0, 0, kChartWidth, kChartHeight});
  out.picMom2 = MakeBlankBox({0, 0, kChartWidth, kChartHeight});
  out.picPS = MakeBlankBox(kFigureScale);
  out.lblFc = "Fc";
  out.lblFm = "Fm";
  out.lblFmLim = "Fmlim";
  // Only a full clear replaces the friction bar; otherwise it stays empty so that the caller keeps
  // what is shown.
  if (scope == ClearScope::All) {
    FrictionBar friction;
    friction.picFrc = MakeBlankBox({0, 0, 100, 100});
    friction.lblFrc.caption = "Frc";
    out.friction = friction;
  }
  return out;
}

}  // namespace lumbatec
