/*
 * Builds chart graphics into a DisplayList. CalcAxisTicks picks rounded tick values, and
 * PlotMapping converts data values to list coordinates inside the plot rectangle. The Add
 * functions append the grid and axes, curves with grade markers, limit lines, a cursor and a grade
 * legend. Each Grade has its own marker shape, and GradeOfColour maps the three grade colours to
 * their grades.
 */
#include "presentation/chart_plot.h"

#include <algorithm>
#include <cmath>

#include "presentation/number_format.h"

namespace lumbatec {
namespace {

constexpr int kGridColour = 7;   // light grey
constexpr int kCurveColour = 8;  // grey
constexpr double kTickLength = 4;
constexpr double kMinMarkerSpacing = 9;  // list units between the markers of a dense curve

// Rounds a positive rough step up to 1, 2 or 5 times a power of ten. For example 0.37 gives power
// 0.1 and step 0.5, and 7 gives 10. The relative tolerance keeps an exact 1, 2 or 5 multiple
// computed a rounding error high from jumping to the next value.
double RoundStep(double rough) {
  const double power = std::pow(10, std::floor(std::log10(rough)));
  for (double f : {1.0, 2.0, 5.0}) {
    if (f * power >= rough * (1 - 1e-12)) return f * power;
  }
  return 10 * power;
}

// For example a step of 0.5 gives 1 decimal, 0.05 gives 2, and 10 gives −1, which is clamped to 0.
int DecimalsOf(double step) {
  return std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, kMaxDecimals);
}

}  // namespace

AxisTicks CalcAxisTicks(double lo, double hi, int maxTicks) {
  // Non-finite bounds fall back to 0..0, which the padding below widens to −1..1.
  if (!std::isfinite(lo) || !std::isfinite(hi)) lo = hi = 0;
  if (hi < lo) std::swap(lo, hi);
  // A range that is empty relative to its size is padded by 10 percent of |hi| each way, so 5..5
  // becomes 4.5..5.5.
  if (hi - lo <= std::abs(hi) * 1e-12) {
    const double pad = hi == 0 ? 1 : std::abs(hi) * 0.1;
    lo -= pad;
    hi += pad;
  }
  AxisTicks t;
  // For example 0..37 with 5 ticks gives a rough step of 9.25, a step of 10 and ticks 0, 10, 20,
  // 30, 40.
  t.step = RoundStep((hi - lo) / std::max(1, maxTicks - 1));
  t.decimals = DecimalsOf(t.step);
  // The tolerances keep a bound that lies on a tick, but is computed a hair off, from adding a
  // tick beyond it.
  const double first = std::floor(lo / t.step + 1e-9);
  const double last = std::ceil(hi / t.step - 1e-9);
  t.range = {first * t.step, last * t.step};
  // Adding 0.0 turns any −0 into +0, so no tick prints as −0.
  for (double i = first; i <= last; ++i) t.values.push_back(i * t.step + 0.0);
  return t;
}

double PlotMapping::MapX(double value) const {
  return rect.left + (value - x.min) / (x.max - x.min) * (rect.right - rect.left);
}

double PlotMapping::MapY(double value) const {
  // List y grows downward, so y.min maps to rect.bottom.
  return rect.bottom - (value - y.min) / (y.max - y.min) * (rect.bottom - rect.top);
}

double PlotMapping::ValueAtX(double listX) const {
  return x.min + (listX - rect.left) / (rect.right - rect.left) * (x.max - x.min);
}

Grade GradeOfColour(int colour) {
  switch (colour) {
    case kLightGreen: return Grade::Acceptable;
    case kYellow: return Grade::Borderline;
    case kLightRed: return Grade::Excessive;
    default: return Grade::Neutral;
  }
}

void AddYAxis(DisplayList& list, const PlotMapping& m, const AxisTicks& ticks,
              const std::string& title, const ChartText& text) {
  const PlotRect& r = m.rect;
  for (double v : ticks.values) {
    const double y = m.MapY(v);
    // A light grey grid line spans the full width, and a short tick sits outside the left edge
    // with its label right-aligned beyond it.
    list.AddLine({r.left, y}, {r.right, y}, kGridColour);
    list.AddLine({r.left - kTickLength, y}, {r.left, y});
    list.AddText({{r.left - kTickLength - 2, y}, FormatFixed(v, ticks.decimals), HAlign::Right,
                  -0.5, text.fontSize, "", text.colour});
  }
  list.AddRect(RectItem{{r.left, r.top}, {r.right, r.bottom}});
  list.AddText({{r.left, r.top - 4}, title, HAlign::Left, -1, text.fontSize, "", text.colour});
}

void AddXAxis(DisplayList& list, const PlotMapping& m, const std::vector<XTickLabel>& ticks,
              const std::string& title, const ChartText& text) {
  const PlotRect& r = m.rect;
  for (const XTickLabel& t : ticks) {
    const double x = m.MapX(t.at);
    list.AddLine({x, r.bottom}, {x, r.bottom + kTickLength});
    list.AddText({{x, r.bottom + kTickLength + 1}, t.text, HAlign::Centre, 0, text.fontSize, "",
                  text.colour});
    if (!t.second.empty()) {
      list.AddText({{x, r.bottom + kTickLength + 1}, t.second, HAlign::Centre, 1, text.fontSize,
                    "", text.colour});
    }
  }
  // The title goes below the tick labels, one or two lines down depending on whether any tick has
  // a second line.
  const int lines = std::any_of(ticks.begin(), ticks.end(),
                                [](const XTickLabel& t) { return !t.second.empty(); })
                        ? 2 : 1;
  list.AddText({{(r.left + r.right) / 2, r.bottom + kTickLength + 1}, title, HAlign::Centre,
                lines + 0.1, text.fontSize, "", text.colour});
}

void AddMarker(DisplayList& list, Point at, int colour, Grade grade, double half) {
  const Point a{at.x - half, at.y - half};
  const Point b{at.x + half, at.y + half};
  switch (grade) {
    case Grade::Neutral:
      list.items.emplace_back(CircleItem{at, half, colour, colour});
      return;
    case Grade::Acceptable:
      // Acceptable differs from Neutral only in taking kBlack as the circle's first colour.
      list.items.emplace_back(CircleItem{at, half, kBlack, colour});
      return;
    case Grade::Borderline:
      list.AddBar(a, b, colour);
      return;
    case Grade::Excessive:
      list.AddBar(a, b, colour);
      list.AddLine(a, b);
      list.AddLine({a.x, b.y}, {b.x, a.y});
      return;
  }
}

void AddCurve(DisplayList& list, const PlotMapping& m, const std::vector<PlotPoint>& points,
              double markerHalf) {
  for (size_t i = 1; i < points.size(); ++i) {
    const PlotPoint& p = points[i - 1];
    const PlotPoint& q = points[i];
    if (p.y && q.y) list.AddLine(m.Map(p.x, *p.y), m.Map(q.x, *q.y), kCurveColour);
  }
  // Markers closer than they are wide would merge into a band that shows no shape: then
  // only every n-th point has one, and every point whose grade differs from the one before.
  const double spacing =
      points.size() > 1 ? std::abs(m.MapX(points.back().x) - m.MapX(points.front().x)) /
                              static_cast<double>(points.size() - 1)
                        : kMinMarkerSpacing;
  // The spacing assumes evenly spaced x values. For example 101 points over 300 list units gives a
  // spacing of 3, a stride of ceil(9 / 3) = 3 and markers of half size 3.
  const size_t stride =
      spacing >= kMinMarkerSpacing ? 1 : static_cast<size_t>(std::ceil(kMinMarkerSpacing / spacing));
  const double half = stride > 1 ? kMinMarkerSpacing / 3 : markerHalf;
  for (size_t i = 0; i < points.size(); ++i) {
    const PlotPoint& p = points[i];
    if (!p.y) continue;
    // A marker is forced where the colour differs from the previous point that has a value, so
    // colour boundaries stay visible when markers are thinned.
    const bool gradeChanges = i > 0 && points[i - 1].y && points[i - 1].colour != p.colour;
    if (i % stride == 0 || gradeChanges) AddMarker(list, m.Map(p.x, *p.y), p.colour, p.grade, half);
  }
}

void AddLimitLine(DisplayList& list, const PlotMapping& m, const LimitLine& limit,
                  const ChartText& text) {
  std::optional<Point> end;
  // Only indices present in both x and y count, and a missing y breaks the line. The label goes at
  // the height of the last point with a value.
  for (size_t i = 0; i < limit.x.size() && i < limit.y.size(); ++i) {
    if (!limit.y[i]) continue;
    const Point p = m.Map(limit.x[i], *limit.y[i]);
    if (i > 0 && limit.y[i - 1]) list.AddLine(m.Map(limit.x[i - 1], *limit.y[i - 1]), p, limit.colour);
    end = p;
  }
  if (!end || limit.label.empty()) return;
  list.AddText({{m.rect.right - 2, end->y}, limit.label, HAlign::Right, -1.05, text.fontSize, "",
                limit.colour});
}

void AddCursor(DisplayList& list, const PlotMapping& m, double x, const std::string& label,
               const ChartText& text) {
  const double at = m.MapX(x);
  list.AddLine({at, m.rect.top}, {at, m.rect.bottom}, kLightBlue);
  // The label goes on the side of the cursor facing the plot's centre.
  const bool rightHalf = at > (m.rect.left + m.rect.right) / 2;
  list.AddText({{rightHalf ? at - 3 : at + 3, m.rect.top + 2}, label,
                rightHalf ? HAlign::Right : HAlign::Left, 0, text.fontSize, "", kLightBlue});
}

void AddGradeLegend(DisplayList& list, Point at, const ChartText& text) {
  struct Entry {
    int colour;
    Grade grade;
    const char* word;
  };
  static const Entry entries[] = {{kLightGreen, Grade::Acceptable, "許容"},
                                  {kYellow, Grade::Borderline, "要注意"},
                                  {kLightRed, Grade::Excessive, "超過"}};
  // The marker size follows the font size. Each entry is a marker and its word, and the next entry
  // starts 3 half sizes plus four font sizes further right.
  const double half = text.fontSize * 0.35;
  double x = at.x;
  for (const Entry& e : entries) {
    AddMarker(list, {x + half, at.y}, e.colour, e.grade, half);
    list.AddText({{x + 3 * half, at.y}, e.word, HAlign::Left, -0.5, text.fontSize, "", text.colour});
    x += 3 * half + text.fontSize * 4;
  }
}

}  // namespace lumbatec
