/*
 * Builds a chart of one quantity over the saved sets and finds the set nearest a point on it. Each
 * set's x is its frame number when every name is six digits and a positive frame rate is given;
 * otherwise it is its 1-based place in the list. MakeTaskChart lays out the plot rectangle, hands
 * the points to AddQuantityPanel, and then adds the x axis, a notice when there are no sets, and a
 * grade legend. FindTaskChartSet turns a position back into a set index through the mapping and x
 * values that the chart keeps.
 */
#include "presentation/task_chart.h"

#include <algorithm>
#include <cmath>

#include "presentation/number_format.h"
#include "presentation/quantity_panel.h"

namespace lumbatec {
namespace {

// The tick count comes from the plot width: a plot 700 units wide allows 10 x ticks.
constexpr double kPixelsPerXTick = 70;
constexpr int kFrameDigits = 6;

bool IsFrameNumber(const std::string& name) {
  return name.size() == kFrameDigits &&
         std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whole-number ticks from `first` to `last`, at least one apart.
std::vector<double> WholeTicks(double first, double last, int maxTicks) {
  const double step = std::max(1.0, CalcAxisTicks(first, last, maxTicks).step);
  std::vector<double> ticks;
  // Starts at the first multiple of step at or after first; the 1e-9 keeps last when the summed
  // steps fall just short of it. Example: first 3, last 12 and step 5 give ticks 5 and 10.
  for (double v = std::ceil(first / step) * step; v <= last + 1e-9; v += step) ticks.push_back(v);
  return ticks;
}

// rate: frames per second on the frame axis, 0 on the list-order axis.
std::vector<XTickLabel> XLabels(const std::vector<double>& ticks, double rate) {
  std::vector<XTickLabel> labels;
  for (double v : ticks) {
    // On the frame axis each label also carries its time: frame 150 at 30 frames per second gives
    // "150" and "5.00s".
    labels.push_back({v, FormatFixed(v, 0), rate > 0 ? FormatFixed(v / rate, 2) + "s" : ""});
  }
  return labels;
}

std::string CursorLabel(const TaskChart& chart, const std::vector<TaskChartSet>& sets, int i,
                        double rate) {
  // The frame axis shows the name and its time; list order shows the 1-based number, as in "No.3 "
  // followed by the name.
  if (rate > 0) return sets[i].name + " (" + FormatFixed(chart.x[i] / rate, 2) + "s)";
  return "No." + std::to_string(i + 1) + " " + sets[i].name;
}

bool Grades(QuantityKind kind) {
  return kind != QuantityKind::Force && kind != QuantityKind::Moment &&
         kind != QuantityKind::HoldingTime;
}

}  // namespace

bool NamesAreFrameNumbers(const std::vector<TaskChartSet>& sets) {
  return !sets.empty() && std::all_of(sets.begin(), sets.end(), [](const TaskChartSet& s) {
    return IsFrameNumber(s.name);
  });
}

TaskChart MakeTaskChart(const std::vector<TaskChartSet>& sets, const TaskChartOptions& o) {
  TaskChart chart;
  chart.list = MakeBlankBox({0, 0, o.width, o.height});
  chart.frameAxis = o.framesPerSecond && *o.framesPerSecond > 0 && NamesAreFrameNumbers(sets);
  const double rate = chart.frameAxis ? o.framesPerSecond.value_or(0) : 0;
  for (size_t i = 0; i < sets.size(); ++i) {
    // stod only parses names when frameAxis holds, and that requires every name to be six digits.
    chart.x.push_back(chart.frameAxis ? std::stod(sets[i].name) : static_cast<double>(i + 1));
  }
  double first = 1, last = 1;
  if (!chart.x.empty()) {
    first = *std::min_element(chart.x.begin(), chart.x.end());
    last = *std::max_element(chart.x.begin(), chart.x.end());
  }
  // Pads the x range by 2% of its span, at least 0.5: frames 100 to 400 get 6, and a single set
  // still gets a range 1 wide.
  const double pad = std::max(0.5, (last - first) * 0.02);

  const ChartText text{o.fontSize, kBlack};
  // The frame axis keeps one more font height below the plot for its line of seconds.
  const double bottomSpace = o.fontSize * (rate > 0 ? 5.6 : 4.6);
  PanelLayout layout;
  layout.quantity = o.quantity;
  layout.compressionCriterion = o.compressionCriterion;
  layout.rect = {o.fontSize * 5.5, o.fontSize * 2.2, o.width - o.fontSize * 1.2,
               o.height - bottomSpace};
  layout.x = {first - pad, last + pad};
  layout.text = text;
  layout.markerHalf = MarkerHalfFor(sets.size(), layout.rect.right - layout.rect.left);
  // A negative or out-of-range current index draws no cursor.
  if (o.current && *o.current >= 0 && *o.current < static_cast<int>(sets.size())) {
    layout.cursor = chart.x[*o.current];
    layout.cursorLabel = CursorLabel(chart, sets, *o.current, rate);
  }

  std::vector<PanelPoint> points;
  points.reserve(sets.size());
  for (size_t i = 0; i < sets.size(); ++i) {
    points.push_back({chart.x[i], sets[i].results ? &*sets[i].results : nullptr, sets[i].feet});
  }
  chart.mapping = AddQuantityPanel(chart.list, points, layout);

  // At least two ticks, however narrow the plot.
  const int maxTicks = std::max(2, static_cast<int>((layout.rect.right - layout.rect.left) /
                                                    kPixelsPerXTick));
  AddXAxis(chart.list, chart.mapping, XLabels(WholeTicks(first, last, maxTicks), rate),
           chart.frameAxis ? "フレーム / 時間" : "セット (一覧の順)", text);
  if (sets.empty()) {
    chart.list.AddText({{o.width / 2, (layout.rect.top + layout.rect.bottom) / 2},
                        "保存されたセットがありません", HAlign::Centre, -0.5, o.fontSize, ""});
  }
  // Force, moment and holding-time charts get no grade legend.
  if (Grades(o.quantity.kind)) AddGradeLegend(chart.list, {layout.rect.left, o.height - o.fontSize}, text);
  return chart;
}

std::optional<int> FindTaskChartSet(const TaskChart& chart, Point at) {
  const PlotRect& r = chart.mapping.rect;
  // A point outside the plot rectangle, or a chart with no sets, finds no set.
  if (chart.x.empty() || at.x < r.left || at.x > r.right || at.y < r.top || at.y > r.bottom) {
    return std::nullopt;
  }
  const double value = chart.mapping.ValueAtX(at.x);
  int best = 0;
  // Only a strictly smaller distance replaces best, so on a tie the earlier set wins.
  for (int i = 1; i < static_cast<int>(chart.x.size()); ++i) {
    if (std::abs(chart.x[i] - value) < std::abs(chart.x[best] - value)) best = i;
  }
  return best;
}

}  // namespace lumbatec
