// The result graphics of the main window as display lists: the force bars of Fc and Fm
// against their limits, the friction bar, the joint-moment chart and the chart the
// analyst selects (acceptance, %MVC or holding time), with the captions of the labels
// around them; and what the boxes and labels show after the results are cleared.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model/model_state.h"
#include "presentation/display_list.h"

namespace lumbatec {

// Place of a control on the main window at design size, in twips.
struct ControlPlace {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

inline constexpr ControlPlace kPicFcPlace{7350, 2295, 2145, 525};
inline constexpr ControlPlace kPicFrcPlace{6810, 3750, 2670, 285};
inline constexpr ControlPlace kPicMom1Place{5565, 4725, 1875, 1800};
inline constexpr ControlPlace kPicMom2Place{7590, 4725, 1875, 1800};
inline constexpr ControlPlace kPicPSPlace{4890, 1560, 1935, 1935};
// The main window's client area at design size, in twips.
inline constexpr double kFormWidth = 9630;

// Content of the second chart, the setting DefaultGraph (= cmbG2's index + 1).
enum class GraphMode { Acceptance = 1, Mvc = 2, HoldingTime = 3 };
// The mode of a DefaultGraph value; values other than 2 and 3 give the acceptance chart.
GraphMode GraphModeOf(int defaultGraph);

// What a joint chart shows per row.
enum class ChartKind { Moment, Acceptance, Mvc, HoldingTime };
ChartKind ChartKindOf(GraphMode mode);

inline constexpr int kChartRows = 8;  // neck, elbow, shoulder, L5/S1, hip, knee, ankle, total
// Row values of a joint chart in row order: moments in Nm, acceptance in per cent
// (MomP × 100), %MVC, or holding time in minutes; knee and ankle are 0 when sitting.
// Signed as computed: the charts draw magnitudes.
std::array<double, kChartRows> ChartRowValues(const ParameterSet& set, ChartKind kind);

// The scale of the force bars in N: 7000 when the largest of Fc, Fm, FcLim and FmLim is
// at most 7000, else the next whole multiple of 5000 above it.
double ForceScale(const Results& r);
// The scale of the moment chart in Nm: the next whole multiple of 500 above MomTotal.
double MomentScale(double momTotal);

// Whether a row's magnitude lies beyond its chart's limit: an acceptance below the
// criterion's threshold (70 % with "3.4kN", else 84.13 %), a %MVC of 50 or more. Moments and
// holding times have no limit.
bool ChartValueOverLimit(ChartKind kind, double magnitude, int compressionCriterion);
// The threshold lines of a chart besides its middle line, in the chart's units: acceptance
// 95 and the criterion's threshold, %MVC 5; none for moments and holding times.
std::vector<double> ChartThresholds(ChartKind kind, int compressionCriterion);

// The outline of a bar: bold when the bar is beyond its limit, so that the bar reads as
// such without its colour.
double BarOutline(bool overLimit);

// The left edge of a span of the given width kept inside [minLeft, maxRight]: moved left
// when it would pass maxRight, then right when it would start before minLeft (the left bound
// wins when the room is narrower than the span).
double KeepInside(double left, double width, double minLeft, double maxRight);

// A label's caption and, for the labels placed by the graphs, where it goes: its left
// edge, its middle or its right edge (by `align`) lies at `anchorX` twips on the main
// window at design size, kept between minLeft and maxRight. No anchor: the label stays
// where it is.
struct GraphLabel {
  std::string caption;
  std::optional<double> anchorX;
  HAlign align = HAlign::Left;
  double minLeft = -std::numeric_limits<double>::infinity();
  double maxRight = std::numeric_limits<double>::infinity();
  // The left edge for a label of the given width, in twips; for a label without anchor
  // the current left edge it is given.
  double Left(double labelWidth, double currentLeft) const;
};

// picFc (W × 100: the Fc bar in the upper half, the Fm bar in the lower half, a limit line
// in each half) and its labels.
struct ForceBars {
  DisplayList picFc;
  GraphLabel lblFc;      // "Fc =1.234kN"
  GraphLabel lblFm;      // "Fm =1.234kN"
  // "3.4kN" centred on the Fc limit line, or "<0" when FcLim < 0 (then there is no line);
  // right of the "0" caption above picFc's left edge and inside the window either way.
  GraphLabel lblFcLimG;
  GraphLabel lblFmLimG;  // "3.470kN" on the Fm limit line, the same way
};
ForceBars MakeForceBars(const Results& r);
// The same on a given scale W in N (two sets side by side share one).
ForceBars MakeForceBars(const Results& r, double scale);

// picMom(1) and picMom(2) (100 × 800, eight rows) and the scale labels above them.
struct MomentCharts {
  DisplayList picMom1;
  DisplayList picMom2;
  GraphLabel lblMomG50;   // half the moment scale in kNm, centred over picMom(1)
  GraphLabel lblMomG100;  // the moment scale with "kNm", right-aligned with picMom(1)
  GraphLabel lblG250;     // "50", or "10" for holding time
  GraphLabel lblG2100;    // "100%", or "20分" for holding time
};
// The compression criterion (1 "3.4kN", else Jager or Genaidy) sets the acceptance
// threshold of the second chart.
MomentCharts MakeMomentCharts(const ParameterSet& set, GraphMode mode, int compressionCriterion);
// The same with a given moment scale in Nm (two sets side by side share one).
MomentCharts MakeMomentCharts(const ParameterSet& set, GraphMode mode, int compressionCriterion,
                              double momentScale);

// picFrc (100 × 100: the bar of Frc from 0 to 1, lines at 0.5 and 0.9) and lblFrc.
struct FrictionBar {
  DisplayList picFrc;
  GraphLabel lblFrc;  // "Frc=0.123", or "Frc>1"
};
FrictionBar MakeFrictionBar(double frc);

// Every result graphic of the main window, in the order they are drawn.
struct ResultGraphs {
  ForceBars force;
  MomentCharts moments;
  FrictionBar friction;
};
// The graphs of the working set's results; the compression criterion is the model's.
ResultGraphs MakeResultGraphs(const ModelState& m, GraphMode mode);

// How much a reset of the results clears: everything (after the Recalculate command, a
// failed back-muscle limit, showing a stored set) or everything but the friction bar and
// its label (after a change of an input or a spin control).
enum class ClearScope { All, KeepFriction };

// What the boxes and labels show after the results are cleared. Labels not named here
// (the scale labels) keep their captions.
struct ClearedResults {
  DisplayList picFc;
  DisplayList picMom1;
  DisplayList picMom2;
  DisplayList picPS;
  std::string lblFc;
  std::string lblFm;
  std::string lblFmLim;
  GraphLabel lblFcLimG;  // empty, staying where it is
  GraphLabel lblFmLimG;
  std::optional<FrictionBar> friction;  // blank picFrc and "Frc"; none: both kept as they are
};
ClearedResults MakeClearedResults(ClearScope scope);

}  // namespace lumbatec
