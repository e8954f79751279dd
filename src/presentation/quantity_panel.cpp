/*
 * Builds one chart panel of a quantity and returns the mapping it drew with. The y extent is
 * gathered first, from the quantity's fixed base range, every finite value and every limit or
 * reference line; it is then padded, turned into ticks, and only then is anything drawn, in the
 * order y axis, limit lines, curve, cursor. Limit lines per point come from PointLimits, which
 * keeps one y entry per panel point so that gaps line up with the curve. The curve also keeps one
 * entry per point, so its indices match `points`.
 */
#include "presentation/quantity_panel.h"

#include <algorithm>
#include <cmath>

namespace lumbatec {
namespace {

// The vertical spacing allowed per tick: a plot area 300 units tall gives 300 / 40 = 7.5, so 7
// ticks at most, and never fewer than 2.
constexpr double kPixelsPerYTick = 40;

// Starts inverted, with lo at +infinity and hi at -infinity, so the first finite value sets both
// ends; NaN and infinities are ignored. If nothing finite is added, it keeps these start values.
struct Extent {
  double lo = std::numeric_limits<double>::infinity();
  double hi = -std::numeric_limits<double>::infinity();
  void Add(double v) {
    if (!std::isfinite(v)) return;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
};

// The limits that come with each point: FcLim or FmLim, or the heel and the toe.
std::vector<LimitLine> PointLimits(const std::vector<PanelPoint>& points, const ChartQuantity& q) {
  // Only a limited force (one line named after its limit) or the centre of gravity (heel and toe)
  // has per-point limits; any other quantity returns no lines.
  std::vector<LimitLine> lines;
  if (q.kind == QuantityKind::LimitedForce) {
    lines.push_back({{}, {}, kRed, ResultKey(*q.limit)});
  } else if (q.kind == QuantityKind::Gravity) {
    lines.push_back({{}, {}, kRed, "かかと"});
    lines.push_back({{}, {}, kRed, "つま先"});
  }
  for (LimitLine& line : lines) {
    for (const PanelPoint& p : points) {
      line.x.push_back(p.x);
      std::optional<double> y;
      // A point without results gets no y and leaves a gap in the line.
      if (q.kind == QuantityKind::LimitedForce && p.results) {
        const double limit = ResultValue(*p.results, *q.limit);
        if (limit >= 0) y = limit;  // a negative limit is drawn nowhere, as on the main window
      } else if (q.kind == QuantityKind::Gravity && p.feet) {
        // The line's identity chooses the value: the first line (heel) takes the heel, the second
        // takes the toe.
        y = &line == &lines.front() ? p.feet->heel : p.feet->toe;
      }
      line.y.push_back(y);
    }
  }
  return lines;
}

}  // namespace

PlotMapping AddQuantityPanel(DisplayList& list, const std::vector<PanelPoint>& points,
                             const PanelLayout& layout) {
  const ChartQuantity& q = layout.quantity;
  std::vector<PlotPoint> curve;
  curve.reserve(points.size());
  Extent extent;
  if (const std::optional<AxisRange> fixed = BaseRange(q)) {
    extent.Add(fixed->min);
    extent.Add(fixed->max);
  }
  for (const PanelPoint& p : points) {
    PlotPoint point;
    point.x = p.x;
    // A point without results, or with a non-finite value, is still pushed with only its x set. It
    // gets no colour or grade and does not widen the extent.
    const double v = p.results ? QuantityValue(q, *p.results) : 0;
    if (p.results && std::isfinite(v)) {
      point.y = v;
      point.colour = QuantityColour(q, *p.results, layout.compressionCriterion, p.feet);
      point.grade = GradeOfColour(point.colour);
      extent.Add(v);
    }
    curve.push_back(point);
  }
  std::vector<LimitLine> limits = PointLimits(points, q);
  for (const ReferenceLine& r : FixedReferenceLines(q, layout.compressionCriterion)) {
    // A fixed reference line becomes a two-point line across the panel's whole x range at a
    // constant value.
    limits.push_back({{layout.x.min, layout.x.max}, {r.value, r.value}, r.colour, r.label});
  }
  // Limit values widen the extent so that no limit line falls outside the axis.
  for (const LimitLine& line : limits) {
    for (const std::optional<double>& y : line.y) {
      if (y) extent.Add(*y);
    }
  }

  // Room above and below values that set the range themselves, so no marker sits on the
  // frame; a fixed range (per cents, minutes) stays as it is.
  const std::optional<AxisRange> base = BaseRange(q);
  // Example: values from 10 to 60 with no base range give a pad of 2, so the axis spans 8 to 62. A
  // base range with a maximum of 0 pads the top, and pads the bottom only when values go below 0.
  if (!base || base->max == 0) {
    const double pad = (extent.hi - extent.lo) * 0.04;
    extent.hi += pad;
    if (!base || extent.lo < 0) extent.lo -= pad;
  }
  const int maxTicks = std::max(2, static_cast<int>((layout.rect.bottom - layout.rect.top) /
                                                    kPixelsPerYTick));
  const AxisTicks ticks = CalcAxisTicks(extent.lo, extent.hi, maxTicks);
  const PlotMapping m{layout.rect, layout.x, ticks.range};
  AddYAxis(list, m, ticks, q.caption, layout.text);
  for (const LimitLine& line : limits) AddLimitLine(list, m, line, layout.text);
  AddCurve(list, m, curve, layout.markerHalf);
  if (layout.cursor) AddCursor(list, m, *layout.cursor, layout.cursorLabel, layout.text);
  return m;
}

// Examples: 50 points across 600 units give 600 / 50 / 3 = 4; 300 points give 0.67, which is
// raised to 1.5. No points gives 4 without dividing.
double MarkerHalfFor(size_t count, double width) {
  if (count == 0) return 4;
  return std::clamp(width / static_cast<double>(count) / 3, 1.5, 4.0);
}

}  // namespace lumbatec
