// The pieces of the line charts (a task's results, what-if curves): a plot area in the
// list's units, axes with round ticks, graded markers with a second cue besides colour,
// curves, limit lines and a cursor. All of it goes into a display list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "presentation/display_list.h"

namespace lumbatec {

struct PlotRect {
  double left = 0;
  double top = 0;
  double right = 1;
  double bottom = 1;
};

struct AxisRange {
  double min = 0;
  double max = 1;
};

// Ticks at a round step (1, 2 or 5 times a power of ten) and the range widened to whole
// steps. An empty or reversed range is widened around its value first.
struct AxisTicks {
  AxisRange range;
  double step = 1;
  int decimals = 0;  // enough to tell the ticks apart
  std::vector<double> values;
};
AxisTicks CalcAxisTicks(double lo, double hi, int maxTicks);

// Values to list units and back: x grows to the right, y upwards (the largest value at
// the top of the plot area).
struct PlotMapping {
  PlotRect rect;
  AxisRange x;
  AxisRange y;
  double MapX(double value) const;
  double MapY(double value) const;
  Point Map(double x, double y) const { return {MapX(x), MapY(y)}; }
  double ValueAtX(double listX) const;
};

// How a marker judges its value. Acceptable, borderline and excessive differ in shape as
// well as in colour: a disc, a square, a square crossed out.
enum class Grade { Neutral, Acceptable, Borderline, Excessive };
// The grade the main window's colours stand for: light green acceptable, yellow
// borderline, light red excessive; other colours grade nothing.
Grade GradeOfColour(int colour);

struct ChartText {
  double fontSize = 12;  // list units
  int colour = kBlack;
};

// The plot area's frame, the grid lines and labels of the y ticks, and the title above.
void AddYAxis(DisplayList& list, const PlotMapping& m, const AxisTicks& ticks,
              const std::string& title, const ChartText& text);

// A label under an x tick: one or two lines.
struct XTickLabel {
  double at = 0;
  std::string text;
  std::string second;
};
void AddXAxis(DisplayList& list, const PlotMapping& m, const std::vector<XTickLabel>& ticks,
              const std::string& title, const ChartText& text);

// One point of a curve; no y: a gap.
struct PlotPoint {
  double x = 0;
  std::optional<double> y;
  int colour = kLightCyan;
  Grade grade = Grade::Neutral;
};

// A grey line through consecutive points (broken at gaps), then the points' markers: every
// point's, or on a dense curve every n-th and each where the grade changes.
void AddCurve(DisplayList& list, const PlotMapping& m, const std::vector<PlotPoint>& points,
              double markerHalf);
void AddMarker(DisplayList& list, Point at, int colour, Grade grade, double half);

// A limit that may differ from point to point (FcLim of each set), as a line through the
// points' limits, broken at gaps, labelled at its right end. A fixed limit is a line
// through two points at the ends of the x range.
struct LimitLine {
  std::vector<double> x;
  std::vector<std::optional<double>> y;
  int colour = kRed;
  std::string label;
};
void AddLimitLine(DisplayList& list, const PlotMapping& m, const LimitLine& limit,
                  const ChartText& text);

// A vertical line across the plot area at x, with a label at its top.
void AddCursor(DisplayList& list, const PlotMapping& m, double x, const std::string& label,
               const ChartText& text);

// The three marker shapes with their words, in a row starting at `at`.
void AddGradeLegend(DisplayList& list, Point at, const ChartText& text);

}  // namespace lumbatec
