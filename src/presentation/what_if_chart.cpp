/*
 * Builds the what-if chart as one display list. It takes the span of the curve's values, widened
 * by the current value, and picks x ticks over that span. It then stacks one quantity panel per
 * chosen result in equal slots down the plot area, and AddQuantityPanel draws each of them over
 * the same x range. The mapping returned by the last panel places the single x axis under the
 * stack, and the two note lines close the chart at the bottom.
 */
#include "presentation/what_if_chart.h"

#include <algorithm>
#include <limits>

#include "model/number_text.h"
#include "presentation/number_format.h"
#include "presentation/quantity_panel.h"

namespace lumbatec {
namespace {

// The plot width is divided by this to cap the tick count. With the defaults (800 wide, font 12)
// the plot runs from 66 to 785.6, and 719.6 / 70 gives at most 10 ticks.
constexpr double kPixelsPerXTick = 70;

std::vector<XTickLabel> XLabels(const AxisTicks& ticks) {
  std::vector<XTickLabel> labels;
  // Each tick is labelled with its value at the tick set's own number of decimals.
  for (double v : ticks.values) labels.push_back({v, FormatFixed(v, ticks.decimals), ""});
  return labels;
}

}  // namespace

std::string FieldCaption(Field field) {
  switch (field) {
    case Field::Age: return "年齢(歳)";
    case Field::Ht: return "身長Ht(cm)";
    case Field::Bw: return "体重Bw(kg)";
    case Field::Nk: return "頸前傾角Nk(度)";
    case Field::T: return "体幹前傾角T(度)";
    case Field::Rh: return "腰屈曲角Rh(度)";
    case Field::K: return "膝屈曲角K(度)";
    case Field::V: return "足屈曲角V(度)";
    case Field::Lw: return "荷物重量または力Lw(kg)";
    case Field::Ld: return "荷物との水平距離Ld(cm)";
    case Field::Lh: return "荷物の高さLh(cm)";
    case Field::La: return "力の向きLa(度)";
    case Field::Lmax: return "背筋力Lmax(kg)";
  }
  // Reached only for a value outside the listed fields, giving an empty caption.
  return "";
}

DisplayList MakeWhatIfChart(const std::vector<WhatIfPoint>& curve, const WhatIfChartOptions& o) {
  DisplayList list = MakeBlankBox({0, 0, o.width, o.height});
  const ChartText text{o.fontSize, kBlack};
  // The span starts as +infinity and -infinity, so the first value sets both ends.
  double lo = std::numeric_limits<double>::infinity(), hi = -lo;
  for (const WhatIfPoint& p : curve) {
    lo = std::min(lo, p.value);
    hi = std::max(hi, p.value);
  }
  // Taking the current value into the span keeps the cursor on the axis even when it lies outside
  // the curve's values.
  if (o.current) {
    lo = std::min(lo, *o.current);
    hi = std::max(hi, *o.current);
  }
  // Both margins scale with the font size.
  const double left = o.fontSize * 5.5, right = o.width - o.fontSize * 1.2;
  // At least two ticks are asked for, even on a narrow chart.
  const int maxTicks = std::max(2, static_cast<int>((right - left) / kPixelsPerXTick));
  AxisTicks xTicks = CalcAxisTicks(lo, hi, maxTicks);
  // The axis spans the values themselves; only the ticks inside them are labelled.
  if (lo < hi) {
    // A 1% pad keeps the end points just inside the range; for values 0 to 90 the range becomes
    // -0.9 to 90.9. When lo equals hi, the range and ticks stay as CalcAxisTicks made them.
    const double pad = (hi - lo) * 0.01;
    xTicks.range = {lo - pad, hi + pad};
    // The 1e-9 tolerance keeps ticks that equal lo or hi despite rounding.
    std::erase_if(xTicks.values, [&](double v) { return v < lo - 1e-9 || v > hi + 1e-9; });
  }

  std::vector<PanelPoint> points;
  points.reserve(curve.size());
  // Panel points hold pointers into curve's results, null where a point has none, so curve must
  // stay unchanged while the panels are added.
  for (const WhatIfPoint& p : curve) points.push_back({p.value, p.results ? &*p.results : nullptr, p.feet});

  const double top = o.fontSize * 0.5;
  // Below the plot, 6.8 font sizes are left free for the axis and the notes.
  const double bottom = o.height - o.fontSize * 6.8;
  // With no quantities, n is 1, so the division has no zero divisor.
  const size_t n = std::max<size_t>(1, o.quantities.size());
  const double slot = (bottom - top) / static_cast<double>(n);
  // This mapping over the whole plot area lets the x axis be drawn even when no panel is added.
  PlotMapping last{{left, top, right, bottom}, xTicks.range, {0, 1}};
  for (size_t i = 0; i < o.quantities.size(); ++i) {
    PanelLayout layout;
    layout.quantity = o.quantities[i];
    layout.compressionCriterion = o.compressionCriterion;
    // Each panel starts 1.7 font sizes below its slot's top. For a chart 500 high with font 12 and
    // two quantities: top is 6, bottom is 418.4 and the slot is 206.2, so the second panel spans
    // 232.6 to 418.4.
    layout.rect = {left, top + slot * i + o.fontSize * 1.7, right, top + slot * (i + 1)};
    layout.x = xTicks.range;
    layout.cursor = o.current;
    // Only the top panel gets the cursor label, so it is written once.
    if (i == 0 && o.current) layout.cursorLabel = "現在値 " + FormatShortest(*o.current);
    layout.text = text;
    // The marker size depends on the point count and plot width, so it is the same in every panel.
    layout.markerHalf = MarkerHalfFor(curve.size(), right - left);
    last = AddQuantityPanel(list, points, layout);
  }
  // The axis uses the last panel's mapping, which puts it under the bottom panel.
  AddXAxis(list, last, XLabels(xTicks), FieldCaption(o.field), text);
  if (o.quantities.empty()) {
    // With no result chosen, a centred prompt fills the empty plot area.
    list.AddText({{o.width / 2, (top + bottom) / 2}, "結果を選んでください", HAlign::Centre, -0.5,
                  o.fontSize, ""});
  }
  // Both note lines share one anchor and differ only in the -2 and -1 argument.
  list.AddText({{left, o.height - o.fontSize * 0.3}, kWhatIfNote, HAlign::Left, -2, o.fontSize * 0.9,
                ""});
  list.AddText({{left, o.height - o.fontSize * 0.3}, kWhatIfNoteSpins, HAlign::Left, -1,
                o.fontSize * 0.9, ""});
  return list;
}

}  // namespace lumbatec
