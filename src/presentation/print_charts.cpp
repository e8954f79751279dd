// The force bars and the four joint charts of the report's first page, in black and white:
// outlined boxes, limit, middle and threshold lines, bars hatched or (beyond their limit)
// solid black, and their labels.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "presentation/number_format.h"
#include "presentation/print_page_one.h"
#include "presentation/result_graphs.h"

namespace lumbatec {
namespace {

// The force bars' box, page units.
constexpr double kForceLeft = 2000;
constexpr double kForceWidth = 3000;
constexpr double kForceHeight = 600;

// A joint chart's box, page units.
constexpr double kChartWidth = 2750;
constexpr double kChartHeight = 2250;
constexpr double kRowHeight = kChartHeight / kChartRows;

// Prints a label with its horizontal middle at x.
void PrintCentred(PrintCursor& cursor, double x, double y, std::string_view text) {
  cursor.PrintLineAt({x - cursor.TextWidth(text) / 2, y}, text);
}

// Prints a name that ends one space before the box's left edge at x, centred on y.
void PrintNameBefore(PrintCursor& cursor, double x, double y, std::string_view name) {
  const std::string spaced = std::string(name) + " ";
  cursor.PrintLineAt({x - cursor.TextWidth(spaced), y - cursor.TextHeight() / 2}, name);
}

// A bar from left to right, hatched, or solid black when it is beyond its limit; a bar of
// zero length draws nothing (its outline would only retrace the box's left edge).
void Bar(PrintCursor& cursor, double left, double right, double top, double bottom,
         bool overLimit) {
  if (!(right > left)) return;
  cursor.Rect({left, top}, {right, bottom}, overLimit ? PageFill::Solid : PageFill::CrossHatch);
}

double Positive(double v) { return v > 0 ? v : 0; }

// A limit's value centred on its line and kept between minLeft and maxRight; a limit below
// zero has no line, and "<0" stands at minLeft instead.
void LimitLabel(PrintCursor& cursor, double limit, double w, double y, double minLeft,
                double maxRight) {
  if (limit < 0) {
    cursor.PrintLineAt({minLeft, y}, "<0");
    return;
  }
  const std::string text = FormatFixed(limit / 1000, 3);
  const double width = cursor.TextWidth(text);
  const double x = kForceLeft + kForceWidth * limit / w - width / 2;
  cursor.PrintLineAt({KeepInside(x, width, minLeft, maxRight), y}, text);
}

// The labels over the box ("0", the Fc limit, the scale) never overlap: the limit's label
// stays between the other two, and the Fm limit's under the box right of the "0" and on the
// page.
void ForceBarLabels(PrintCursor& cursor, const Results& r, double w, double yb) {
  const double h = cursor.TextHeight();
  const double gap = h / 4;
  const std::string scale = FormatFixed(w / 1000, 3) + "kN";
  const double zeroRight = kForceLeft + cursor.TextWidth("0") / 2;
  const double scaleLeft = kForceLeft + kForceWidth - cursor.TextWidth(scale) / 2;
  const double pageRight = kPrintPageWindow.left + kPrintPageWindow.width;
  PrintNameBefore(cursor, kForceLeft, yb + kForceHeight / 4, "腰部椎間板圧迫力Fc");
  PrintNameBefore(cursor, kForceLeft, yb + kForceHeight * 3 / 4, "脊柱起立筋筋力Fm");
  PrintCentred(cursor, kForceLeft, yb - 1.25 * h, "0");
  LimitLabel(cursor, r.FcLim, w, yb - 1.25 * h, zeroRight + gap, scaleLeft - gap);
  PrintCentred(cursor, kForceLeft + kForceWidth, yb - 1.25 * h, scale);
  LimitLabel(cursor, r.FmLim, w, yb + kForceHeight + h / 4, zeroRight + gap, pageRight);
}

struct ChartSpec {
  std::string_view title;
  ChartKind kind;
  double scale;
  std::string half;  // label over the middle line
  std::string full;  // label over the right edge
};

std::array<ChartSpec, 4> ChartSpecs(double momTotal) {
  const double s1 = MomentScale(momTotal);
  return {{
      {"関節モーメント", ChartKind::Moment, s1, FormatFixed(s1 / 2 / 1000, 2),
       FormatFixed(s1 / 1000, 2) + "kNm"},
      {"関節モーメント受容率", ChartKind::Acceptance, 100, "50", "100%"},
      {"必要筋力％ＭＶＣ", ChartKind::Mvc, 100, "50", "100%"},
      {"保持可能時間", ChartKind::HoldingTime, 20, "10", "20分"},
  }};
}

constexpr std::array<std::string_view, kChartRows> kRowNames = {
    "頸(C7/T1)", "肘関節", "肩関節", "L5/S1", "股関節", "膝関節", "足関節", "トータル"};

void JointChart(PrintCursor& cursor, const ChartSpec& chart, const ParameterSet& set,
                int criterion, Point titleAt, Point box) {
  const double x0 = box.x, y0 = box.y;
  cursor.PrintLineAt(titleAt, chart.title);
  cursor.Rect({x0, y0}, {x0 + kChartWidth, y0 + kChartHeight}, PageFill::Transparent);
  cursor.Line({x0 + kChartWidth / 2, y0}, {x0 + kChartWidth / 2, y0 + kChartHeight});
  for (double t : ChartThresholds(chart.kind, criterion)) {
    const double x = x0 + kChartWidth * t / chart.scale;
    cursor.Line({x, y0}, {x, y0 + kChartHeight});
  }
  const double labelY = y0 - 1.25 * cursor.TextHeight();
  PrintCentred(cursor, x0, labelY, "0");
  PrintCentred(cursor, x0 + kChartWidth / 2, labelY, chart.half);
  PrintCentred(cursor, x0 + kChartWidth, labelY, chart.full);
  const std::array<double, kChartRows> values = ChartRowValues(set, chart.kind);
  for (int row = 0; row < kChartRows; ++row) {
    const double m = row + 1;
    PrintNameBefore(cursor, x0, y0 + (m - 0.5) * kRowHeight, kRowNames[row]);
    // No cap: a value at the full scale reaches the right edge.
    const double v = std::fabs(values[row]);
    Bar(cursor, x0, x0 + kChartWidth * v / chart.scale, y0 + (m - 0.9) * kRowHeight,
        y0 + (m - 0.1) * kRowHeight, ChartValueOverLimit(chart.kind, v, criterion));
  }
}

}  // namespace

void AddPrintForceBars(PrintCursor& cursor, const Results& r) {
  cursor.PrintLineAt({0, cursor.At().y}, "腰部椎間板圧迫力と脊柱起立筋筋力");
  const double yb = cursor.At().y + 200 + 200;
  const double w = ForceScale(r);
  const double right = kForceLeft + kForceWidth;
  cursor.Rect({kForceLeft, yb}, {right, yb + kForceHeight}, PageFill::Transparent);
  cursor.Line({kForceLeft, yb + 300}, {right, yb + 300});
  // A limit below zero has no line: it would cross the name left of the box.
  const double fcLimX = kForceLeft + kForceWidth * r.FcLim / w;
  const double fmLimX = kForceLeft + kForceWidth * r.FmLim / w;
  if (r.FcLim >= 0) cursor.Line({fcLimX, yb}, {fcLimX, yb + 300});
  if (r.FmLim >= 0) cursor.Line({fmLimX, yb + 300}, {fmLimX, yb + 600});
  const double fc = Positive(r.Fc), fm = Positive(r.Fm);
  Bar(cursor, kForceLeft, kForceLeft + kForceWidth * fc / w, yb + 60, yb + 240, fc > r.FcLim);
  Bar(cursor, kForceLeft, kForceLeft + kForceWidth * fm / w, yb + 360, yb + 540, fm > r.FmLim);
  ForceBarLabels(cursor, r, w, yb);
  cursor.MoveTo({0, yb + kForceHeight + 400});
}

void AddPrintJointCharts(PrintCursor& cursor, const ParameterSet& set, int criterion,
                         double yG) {
  const std::array<ChartSpec, 4> specs = ChartSpecs(set.results.Mom.Total);
  for (int g = 0; g < 4; ++g) {
    const bool left = g % 2 == 0;
    const double y0 = g < 2 ? yG : yG + 3000;
    const Point box{left ? 1000.0 : 5000.0, y0};
    JointChart(cursor, specs[g], set, criterion, {left ? 0.0 : 4000.0, y0 - 500}, box);
  }
}

}  // namespace lumbatec
