/*
 * Lays out the picture page of a comparison from top to bottom with a running y: title, the two
 * posture figures, force bars, joint charts, then a closing note. A and B sit in two equal
 * columns. Both columns share the force scale and the moment scale from CommonForceScale and
 * CommonMomentScale, so equal values draw equal lengths. Every size derives from the options' font
 * size, page width and height. MakeComparisonPages puts this page in front of the pages built by
 * MakeComparisonTablePages.
 */
#include "presentation/comparison.h"

#include <algorithm>

#include "presentation/number_format.h"
#include "presentation/placed_list.h"

namespace lumbatec {
namespace {

// There is one name per chart row, placed top to bottom beside the joint charts.
constexpr const char* kRowNames[kChartRows] = {"頸", "肘", "肩", "L5/S1", "股", "膝", "足", "トータル"};

struct Column {
  double left;
  double width;
};

// Shorthand for a text item with an empty font family.
void Text(DisplayList& list, Point at, const std::string& s, double size,
          HAlign align = HAlign::Left, double vShift = 0) {
  list.AddText({at, s, align, vShift, size, ""});
}

// Scale marks under a placed chart: 0 at the left, the middle and the end.
void AddScaleMarks(DisplayList& list, const PlotRect& r, const std::string& middle,
                   const std::string& end, double size) {
  // All three marks sit two units below the chart's bottom edge.
  Text(list, {r.left, r.bottom + 2}, "0", size, HAlign::Centre);
  Text(list, {(r.left + r.right) / 2, r.bottom + 2}, middle, size, HAlign::Centre);
  Text(list, {r.right, r.bottom + 2}, end, size, HAlign::Right);
}

void AddForceColumn(DisplayList& page, const ComparedSet& s, const Column& c, double top,
                    double scale, double size) {
  const ForceBars bars = MakeForceBars(s.set.results, scale);
  // The box leaves 2.5 font sizes on the left for the Fc and Fm labels and is five font sizes
  // high. The labels sit at a quarter and at three quarters of its height.
  const PlotRect box{c.left + size * 2.5, top, c.left + c.width, top + size * 5};
  Text(page, {box.left - 4, box.top + (box.bottom - box.top) * 0.25}, "Fc", size, HAlign::Right,
       -0.5);
  Text(page, {box.left - 4, box.top + (box.bottom - box.top) * 0.75}, "Fm", size, HAlign::Right,
       -0.5);
  AddPlacedList(page, bars.picFc, box);
  // The scale is in newtons: a scale of 6000 gives marks reading 0, "3.0" and "6.0kN".
  AddScaleMarks(page, box, FormatFixed(scale / 2000, 1), FormatFixed(scale / 1000, 1) + "kN", size);
  // The value captions and the limits go 1.6 and 3 font sizes below the box. The caller then
  // advances ten font sizes to clear them.
  Text(page, {box.left, box.bottom + size * 1.6}, bars.lblFc.caption + "   " + bars.lblFm.caption,
       size);
  const std::string limits = "限界値 Fc " + bars.lblFcLimG.caption + " / Fm " + bars.lblFmLimG.caption;
  Text(page, {box.left, box.bottom + size * 3}, limits, size);
}

void AddJointColumn(DisplayList& page, const ComparedSet& s, const Column& c, double top,
                    double momentScale, const ComparisonOptions& o) {
  const double size = o.fontSize;
  const MomentCharts charts = MakeMomentCharts(s.set, o.mode, o.compressionCriterion, momentScale);
  const double nameWidth = size * 4;
  // The name column is four font sizes wide and one font size separates the two charts, which
  // share the rest equally. Both charts are 28 font sizes high, and the caller advances 30.
  const double chartWidth = (c.width - nameWidth - size) / 2;
  const double height = size * 28;
  const PlotRect first{c.left + nameWidth, top, c.left + nameWidth + chartWidth, top + height};
  const PlotRect second{first.right + size, top, c.left + c.width, top + height};
  for (int row = 0; row < kChartRows; ++row) {
    // Each name is centred in its row's band: row 0 is at height × 0.5 / kChartRows below the top.
    Text(page, {first.left - 4, top + height * (row + 0.5) / kChartRows}, kRowNames[row], size,
         HAlign::Right, -0.5);
  }
  AddPlacedList(page, charts.picMom1, first);
  AddPlacedList(page, charts.picMom2, second);
  AddScaleMarks(page, first, charts.lblMomG50.caption, charts.lblMomG100.caption, size);
  AddScaleMarks(page, second, charts.lblG250.caption, charts.lblG2100.caption, size);
}

std::string SecondChartTitle(GraphMode mode) {
  switch (mode) {
    case GraphMode::Mvc: return "必要筋力％ＭＶＣ";
    case GraphMode::HoldingTime: return "保持可能時間";
    case GraphMode::Acceptance: break;
  }
  // GraphMode::Acceptance falls through to this title.
  return "モーメント受容率";
}

}  // namespace

double CommonForceScale(const Results& a, const Results& b) {
  // Both columns draw with the larger of the two sets' scales, so the same value gives the same
  // bar length in A and B.
  return std::max(ForceScale(a), ForceScale(b));
}

double CommonMomentScale(const Results& a, const Results& b) {
  return std::max(MomentScale(a.Mom.Total), MomentScale(b.Mom.Total));
}

DisplayList MakeComparisonGraphics(const ComparedSet& a, const ComparedSet& b,
                                   const ComparisonOptions& o) {
  DisplayList page = MakeBlankBox({0, 0, o.width, o.height});
  const double size = o.fontSize;
  const double margin = size * 2;
  const double gap = size * 2;
  // With the defaults (1000 wide, font 14), margin and gap are 28 and each column is (1000 − 56 −
  // 28) / 2 = 458.
  const double columnWidth = (o.width - 2 * margin - gap) / 2;
  const Column columns[2] = {{margin, columnWidth}, {margin + columnWidth + gap, columnWidth}};
  const ComparedSet* sets[2] = {&a, &b};

  // With the defaults, y runs 28, 63, then 564.4 after the figures, 729.6 after the force bars and
  // 1174.8 for the closing note, inside the 1414 height.
  double y = margin;
  Text(page, {margin, y}, "姿勢の比較 (A → B)", size * 1.3);
  y += size * 2.5;
  // The square figure is capped by the column width and by a third of the page height. With the
  // defaults it is min(458, 466.62) = 458, centred in its column.
  const double figureSide = std::min(columnWidth, o.height * 0.33);
  for (int i = 0; i < 2; ++i) {
    Text(page, {columns[i].left, y}, std::string(i == 0 ? "A: " : "B: ") + sets[i]->name, size);
    const double left = columns[i].left + (columnWidth - figureSide) / 2;
    AddPlacedList(page, sets[i]->figure.picPS,
                  {left, y + size * 1.6, left + figureSide, y + size * 1.6 + figureSide});
  }
  y += size * 1.6 + figureSide + size * 1.5;

  const double forceScale = CommonForceScale(a.set.results, b.set.results);
  Text(page, {margin, y}, "腰部椎間板圧迫力 Fc・脊柱起立筋筋力 Fm (共通の目盛)", size);
  y += size * 1.8;
  for (int i = 0; i < 2; ++i) AddForceColumn(page, *sets[i], columns[i], y, forceScale, size);
  y += size * 10;

  const double momentScale = CommonMomentScale(a.set.results, b.set.results);
  Text(page, {margin, y},
       "各関節まわりのモーメントと" + SecondChartTitle(o.mode) + " (共通の目盛)", size);
  y += size * 1.8;
  for (int i = 0; i < 2; ++i) AddJointColumn(page, *sets[i], columns[i], y, momentScale, o);
  y += size * 30;
  Text(page, {margin, y},
       "A から B への変化は比較表に示します (改善は緑で「改善」、悪化は赤で「悪化」)。", size);
  return page;
}

std::vector<DisplayList> MakeComparisonPages(const ComparedSet& a, const ComparedSet& b,
                                             const ComparisonOptions& o) {
  std::vector<DisplayList> pages = {MakeComparisonGraphics(a, b, o)};
  for (DisplayList& table :
       MakeComparisonTablePages(MakeComparisonRows(a.set, b.set), a.name, b.name, o.width,
                                o.height, o.fontSize * 0.8)) {
    pages.push_back(std::move(table));
  }
  return pages;
}

}  // namespace lumbatec
