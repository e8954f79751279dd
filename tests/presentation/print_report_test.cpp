// Tests of the printed report's page recording: the header, the figure in page units, the
// force bars and joint charts, the paper's text and its page breaks.
//
// Golden files: tests/data/presentation/print/<case>.txt hold the whole recording
// (DumpPageRecording) of a few calculated cases, measured with the fixed-pitch metrics below.
// After a deliberate change of the report, rewrite them by running from <build>/tests/presentation/
//   LUMBATEC_UPDATE_GOLDEN=1 ./presentation_tests --gtest_filter='*PrintGolden*'
// then read `git diff tests/data/presentation/print` line by line before committing.
#include "presentation/print_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "presentation_test_support.h"
#include "model/read_inputs.h"
#include "model/run_model.h"
#include "presentation/number_format.h"
#include "presentation/print_cursor.h"
#include "presentation/print_text.h"
#include "presentation/result_graphs.h"
#include "presentation/result_text_sections.h"

namespace lumbatec {
namespace {

const ReportHeader kHeader{{2, 52, 2}, "直立で台車を押す", "sample.pdt", "2024/05/01"};

// Columns of a UTF-8 string in a fixed-pitch Japanese font: ASCII and half-width katakana
// take one, everything else (kana, kanji, full-width forms) two.
int Columns(std::string_view s) {
  int columns = 0;
  for (size_t i = 0; i < s.size();) {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    unsigned code = lead;
    if (length == 3) {
      code = ((lead & 0x0F) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6) |
             (static_cast<unsigned char>(s[i + 2]) & 0x3F);
    }
    columns += lead < 0x80 || (code >= 0xFF61 && code <= 0xFF9F) ? 1 : 2;
    i += length;
  }
  return columns;
}

// Half a font size per column, one font size per line.
class FixedPitchMetrics : public TextMetrics {
 public:
  explicit FixedPitchMetrics(double lineFactor = 1) : lineFactor_(lineFactor) {}
  double Width(std::string_view text, double fontSize) const override {
    return Columns(text) * fontSize / 2;
  }
  double Height(double fontSize) const override { return fontSize * lineFactor_; }

 private:
  double lineFactor_;
};

PageRecording Record(const ModelState& m, const TextMetrics& metrics = FixedPitchMetrics()) {
  return MakePrintRecording(m, CalcFigureDrawing(m), metrics, kHeader);
}

template <typename Op>
std::vector<Op> OpsOf(const PageRecording& r) {
  std::vector<Op> out;
  for (const PageOp& op : r.ops) {
    if (const Op* o = std::get_if<Op>(&op)) out.push_back(*o);
  }
  return out;
}

// The texts recorded before the first page break.
std::vector<PageText> FirstPageTexts(const PageRecording& r) {
  std::vector<PageText> out;
  for (const PageOp& op : r.ops) {
    if (std::holds_alternative<NewPage>(op)) break;
    if (const PageText* t = std::get_if<PageText>(&op)) out.push_back(*t);
  }
  return out;
}

const PageText* FindText(const std::vector<PageText>& texts, const std::string& text) {
  const auto it = std::find_if(texts.begin(), texts.end(),
                               [&](const PageText& t) { return t.text == text; });
  return it == texts.end() ? nullptr : &*it;
}

// The bars: filled rectangles, hatched or (beyond their limit) solid.
std::vector<PageRect> BarRects(const PageRecording& r) {
  std::vector<PageRect> out;
  for (const PageRect& rect : OpsOf<PageRect>(r)) {
    if (rect.fill != PageFill::Transparent) out.push_back(rect);
  }
  return out;
}

bool SamePoint(Point a, Point b) {
  return std::fabs(a.x - b.x) < 1e-9 * (1 + std::fabs(a.x)) &&
         std::fabs(a.y - b.y) < 1e-9 * (1 + std::fabs(a.y));
}

// Layout of the first page with the fixed-pitch metrics (line height = font size): the title
// line is 240 high, the header's two lines start 100 below it, the figure 200 below them, the
// force bars' title 200 below the figure, their box 400 below that title's line.
constexpr double kHeaderTop = 240 + 100;
constexpr double kPageRightEdge = -1133.8583 + 9637.795;  // texts end left of it
constexpr double kFigureTop = kHeaderTop + 2 * 200 + 200;
constexpr double kForceTitleY = kFigureTop + 4000 + 200;
constexpr double kForceBoxTop = kForceTitleY + 200 + 400;
constexpr double kChartsTop = kForceBoxTop + 600 + 400 + 500;

// ---------------------------------------------------------------------------------------
// Header and figure

TEST(PrintReport, StartsWithTheTitleAndVersionInTwelvePoint) {
  EXPECT_EQ(PrintTitle({2, 52, 2}), "roduvo＆rududovuv Lumbatec ver.2.52.2");
  EXPECT_EQ(PrintTitle({3, 0, 11}), "roduvo＆rududovuv Lumbatec ver.3.0.11");
  const PageRecording r = Record(Calculate());
  ASSERT_FALSE(r.ops.empty());
  const PageText* title = std::get_if<PageText>(&r.ops.front());
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text, "roduvo＆rududovuv Lumbatec ver.2.52.2");
  EXPECT_TRUE(SamePoint(title->at, {0, 0}));
  EXPECT_EQ(title->fontSize, 240);
  EXPECT_EQ(r.window.left, -1133.8583);
  EXPECT_EQ(r.window.top, -1133.8583);
  EXPECT_EQ(r.window.width, 9637.795);
  EXPECT_EQ(r.window.height, 14513.386);
}

// The header says what the report is of, in pieces that wrap between them: with the test's
// header the first four do not fit one line of 8503 units (85 columns).
TEST(PrintReport, HeaderLineNamesSetFileDateCriterionAndMethod) {
  const std::vector<PageText> texts = FirstPageTexts(Record(Calculate()));
  const PageText* first =
      FindText(texts, "パラメータ名：直立で台車を押す　ファイル：sample.pdt　印刷日：2024/05/01");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(SamePoint(first->at, {0, kHeaderTop}));
  EXPECT_EQ(first->fontSize, 200);
  const PageText* second = FindText(texts, "判定基準：3.4kN　体格データ推定式：精密推定式");
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(SamePoint(second->at, {0, kHeaderTop + 200}));

  ModelState m = Calculate([](InputForm& f) { f.cmbJG.index = 2; });
  m.AnthropometryMethod = kFixedRatios;
  const std::vector<std::string> pieces = HeaderPieces({{2, 52, 2}, "", "無題.pdt", "2024/12/31"}, m);
  EXPECT_EQ(pieces, (std::vector<std::string>{"パラメータ名：（なし）", "ファイル：無題.pdt",
                                              "印刷日：2024/12/31", "判定基準：Genaidy",
                                              "体格データ推定式：固定値"}));
}

TEST(PrintReport, CutsAHeaderPieceLongerThanALine) {
  ReportHeader header = kHeader;
  header.setName.clear();
  for (int i = 0; i < 50; ++i) header.setName += "長";
  const ModelState m = Calculate();
  const PageRecording r = MakePrintRecording(m, CalcFigureDrawing(m), FixedPitchMetrics(), header);
  const PageText* name = std::get_if<PageText>(&r.ops[1]);
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(name->text.starts_with("パラメータ名：長長"));
  EXPECT_TRUE(name->text.ends_with("…"));
  EXPECT_LE(Columns(name->text) * 100, kPageRightEdge);
  EXPECT_GT(Columns(name->text) * 100, kPageRightEdge - 200);
}

// The figure follows the title: the screen drawing scaled by 4000 / 2.8 and moved down to
// its top edge, in the order and sizes of the print.
TEST(PrintReport, ConvertsTheScreenFigureToPageUnits) {
  const ModelState m = Calculate([](InputForm& f) { f.cmbGP2.index = 6; });  // waist contact
  const FigureDrawing screen = CalcFigureDrawing(m);
  const PageRecording r = Record(m);
  const double k = 4000 / 2.8;
  auto page = [&](Point p) { return Point{p.x * k, p.y * k + kFigureTop}; };
  const std::vector<PageLine> lines = OpsOf<PageLine>(r);
  ASSERT_GE(lines.size(), 1u);
  const double floorY = page(screen.points[kGravityMark]).y + 0.025 * k;
  EXPECT_TRUE(SamePoint(lines[0].from, {0.2 * k, floorY}));
  EXPECT_TRUE(SamePoint(lines[0].to, {2.6 * k, floorY}));
  EXPECT_TRUE(SamePoint(lines[1].from, page(screen.points[kToe])));
  EXPECT_TRUE(SamePoint(lines[1].to, page(screen.points[kHeel])));

  const std::vector<PageCircle> circles = OpsOf<PageCircle>(r);
  ASSERT_EQ(circles.size(), 2u);  // head and second contact
  EXPECT_TRUE(SamePoint(circles[0].centre, page(screen.points[kHeadCentre])));
  EXPECT_NEAR(circles[0].radius,
              Distance(screen.points[kHeadBase], screen.points[kHeadCentre]) * k, 1e-9);
  EXPECT_TRUE(SamePoint(circles[1].centre, page(screen.points[kL5S1])));
  EXPECT_NEAR(circles[1].radius, 0.05 * k, 1e-9);

  const PageRect load = OpsOf<PageRect>(r).front();
  const Point loadAt = page(screen.points[kLoad]);
  EXPECT_TRUE(SamePoint(load.corner1, {loadAt.x - 0.1 * k, loadAt.y - 0.1 * k}));
  EXPECT_TRUE(SamePoint(load.corner2, {loadAt.x + 0.1 * k, loadAt.y + 0.1 * k}));
  EXPECT_EQ(load.fill, PageFill::Transparent);

  // The gravity marker: apex 0.05 below the floor mark, base 0.1 below it, 0.1 wide.
  const Point mark = page(screen.points[kGravityMark]);
  const auto apex = std::find_if(lines.begin(), lines.end(), [&](const PageLine& l) {
    return SamePoint(l.from, {mark.x, mark.y + 0.05 * k});
  });
  ASSERT_NE(apex, lines.end());
  EXPECT_TRUE(SamePoint(apex->to, {mark.x - 0.05 * k, mark.y + 0.1 * k}));
  // The arrow is the last part of the figure: tip to tail.
  const auto tip = std::find_if(lines.begin(), lines.end(), [&](const PageLine& l) {
    return SamePoint(l.from, page(screen.arrow[0])) && SamePoint(l.to, page(screen.arrow[1]));
  });
  EXPECT_NE(tip, lines.end());
}

// ---------------------------------------------------------------------------------------
// Force bars

TEST(PrintReport, DrawsTheForceBarsWithLimitsAndLabels) {
  const ModelState m = Calculate();
  const Results& res = m.working.results;
  const double w = ForceScale(res);
  ASSERT_EQ(w, 7000);
  const PageRecording r = Record(m);
  const std::vector<PageText> texts = FirstPageTexts(r);
  const double yb = kForceBoxTop;

  const PageText* title = FindText(texts, "腰部椎間板圧迫力と脊柱起立筋筋力");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(SamePoint(title->at, {0, kForceTitleY}));

  const std::vector<PageRect> rects = OpsOf<PageRect>(r);
  const auto box = std::find_if(rects.begin(), rects.end(), [&](const PageRect& b) {
    return SamePoint(b.corner1, {2000, yb}) && SamePoint(b.corner2, {5000, yb + 600});
  });
  ASSERT_NE(box, rects.end());
  EXPECT_EQ(box->fill, PageFill::Transparent);

  const std::vector<PageRect> bars = BarRects(r);
  ASSERT_GE(bars.size(), 2u);
  EXPECT_TRUE(SamePoint(bars[0].corner1, {2000, yb + 60}));
  EXPECT_TRUE(SamePoint(bars[0].corner2, {2000 + 3000 * res.Fc / w, yb + 240}));
  EXPECT_TRUE(SamePoint(bars[1].corner1, {2000, yb + 360}));
  EXPECT_TRUE(SamePoint(bars[1].corner2, {2000 + 3000 * res.Fm / w, yb + 540}));

  // Names end one space before the box; scale labels are centred on their lines.
  const PageText* fc = FindText(texts, "腰部椎間板圧迫力Fc");
  ASSERT_NE(fc, nullptr);
  EXPECT_TRUE(SamePoint(fc->at, {2000 - 19 * 100, yb + 150 - 100}));
  const PageText* fm = FindText(texts, "脊柱起立筋筋力Fm");
  ASSERT_NE(fm, nullptr);
  EXPECT_TRUE(SamePoint(fm->at, {2000 - 17 * 100, yb + 450 - 100}));
  const PageText* zero = FindText(texts, "0");
  ASSERT_NE(zero, nullptr);
  EXPECT_TRUE(SamePoint(zero->at, {2000 - 50, yb - 250}));
  const PageText* fcLim = FindText(texts, "3.400");
  ASSERT_NE(fcLim, nullptr);
  EXPECT_TRUE(SamePoint(fcLim->at, {2000 + 3000 * 3400 / w - 250, yb - 250}));
  const PageText* scale = FindText(texts, "7.000kN");
  ASSERT_NE(scale, nullptr);
  EXPECT_TRUE(SamePoint(scale->at, {5000 - 350, yb - 250}));
  const PageText* fmLim = FindText(texts, "3.470");
  ASSERT_NE(fmLim, nullptr);
  EXPECT_TRUE(SamePoint(fmLim->at, {2000 + 3000 * kFmLim / w - 250, yb + 600 + 50}));
}

// A limit below zero draws no line (it would cross the name left of the box); "<0" stands
// just right of the "0" label instead.
TEST(PrintReport, DrawsANegativeLimitAsBelowZeroRightOfTheZeroLabel) {
  ModelState m = Calculate();
  m.working.results.FcLim = -430.5;
  m.working.results.FmLim = -1000;
  const PageRecording r = Record(m);
  for (const PageLine& l : OpsOf<PageLine>(r)) {
    const bool inForceBox = l.from.y >= kForceBoxTop && l.to.y <= kForceBoxTop + 600;
    EXPECT_FALSE(inForceBox && l.from.x == l.to.x && l.from.x < 2000) << l.from.x;
  }
  const std::vector<PageText> texts = FirstPageTexts(r);
  std::vector<PageText> below;
  for (const PageText& t : texts) {
    if (t.text == "<0") below.push_back(t);
  }
  ASSERT_EQ(below.size(), 2u);
  EXPECT_TRUE(SamePoint(below[0].at, {2000 + 50 + 50, kForceBoxTop - 250}));
  EXPECT_TRUE(SamePoint(below[1].at, {2000 + 50 + 50, kForceBoxTop + 600 + 50}));
  EXPECT_EQ(FindText(texts, "-0.431"), nullptr);
}

// A limit near either end of the scale moves its label off the "0" and the scale label.
TEST(PrintReport, KeepsTheLimitLabelsClearOfTheZeroAndScaleLabels) {
  struct Case {
    double fcLim;
    const char* label;
    double x;
  };
  const Case cases[] = {
      {100, "0.100", 2000 + 50 + 50},                  // "0" ends 50 right of the edge
      {7000, "7.000", 5000 - 350 - 50 - 500},          // "7.000kN" starts 350 left of 5000
      {3400, "3.400", 2000 + 3000 * 3400 / 7000.0 - 250},
  };
  for (const Case& c : cases) {
    ModelState m = Calculate();
    m.working.results.FcLim = c.fcLim;
    m.working.results.Fc = 1000;
    m.working.results.Fm = 1000;
    const std::vector<PageText> texts = FirstPageTexts(Record(m));
    const PageText* label = FindText(texts, c.label);
    ASSERT_NE(label, nullptr) << c.label;
    EXPECT_NEAR(label->at.x, c.x, 1e-9) << c.label;
  }
}

// Not by hatching alone: a bar beyond its limit is solid black.
TEST(PrintReport, FillsBarsBeyondTheirLimitSolidBlack) {
  ModelState m = Calculate();
  Results& res = m.working.results;
  res.Fc = res.FcLim + 1;  // beyond
  res.Fm = res.FmLim;      // at the limit: not beyond
  res.MomP = AllJoints(0.80);
  res.MomP.Elbow = 0.69;  // below 70 % with the criterion "3.4kN"
  res.MomMVC = AllJoints(10);
  res.MomMVC.Hip = 50;
  res.MomTTM = AllJoints(1);  // holding times have no limit
  res.Mom.Total = 5000;            // nor have moments
  const PageRecording r = Record(m);
  auto fillAt = [&](Point corner) {
    for (const PageRect& bar : BarRects(r)) {
      if (SamePoint(bar.corner1, corner)) return bar.fill;
    }
    return PageFill::Transparent;
  };
  auto fillOf = [&](Point box, int row) {
    return fillAt({box.x, box.y + (row - 0.9) * 2250 / 8});
  };
  EXPECT_EQ(fillAt({2000, kForceBoxTop + 60}), PageFill::Solid);
  EXPECT_EQ(fillAt({2000, kForceBoxTop + 360}), PageFill::CrossHatch);
  const double yG = kChartsTop;
  EXPECT_EQ(fillOf({5000, yG}, 2), PageFill::Solid);
  EXPECT_EQ(fillOf({5000, yG}, 1), PageFill::CrossHatch);
  EXPECT_EQ(fillOf({1000, yG + 3000}, 5), PageFill::Solid);
  EXPECT_EQ(fillOf({1000, yG + 3000}, 4), PageFill::CrossHatch);
  EXPECT_EQ(fillOf({5000, yG + 3000}, 1), PageFill::CrossHatch);
  EXPECT_EQ(fillOf({1000, yG}, 8), PageFill::CrossHatch);
}

TEST(PrintReport, DrawsNoForceBarForAForceAtOrBelowZero) {
  ModelState m = Calculate();
  m.working.results.Fm = -50;
  const PageRecording r = Record(m);
  for (const PageRect& bar : BarRects(r)) {
    EXPECT_FALSE(bar.corner1.y == kForceBoxTop + 360) << "an Fm bar was drawn";
  }
}

// ---------------------------------------------------------------------------------------
// Joint charts

struct ChartPlace {
  const char* title;
  Point titleAt;
  Point box;
};

TEST(PrintReport, PlacesTheFourJointChartsWithTheirTitlesAndScales) {
  const ModelState m = Calculate();
  const PageRecording r = Record(m);
  const std::vector<PageText> texts = FirstPageTexts(r);
  const double yG = kChartsTop;
  const ChartPlace places[] = {
      {"関節モーメント", {0, yG - 500}, {1000, yG}},
      {"関節モーメント受容率", {4000, yG - 500}, {5000, yG}},
      {"必要筋力％ＭＶＣ", {0, yG + 2500}, {1000, yG + 3000}},
      {"保持可能時間", {4000, yG + 2500}, {5000, yG + 3000}},
  };
  const std::vector<PageRect> rects = OpsOf<PageRect>(r);
  for (const ChartPlace& p : places) {
    const PageText* title = FindText(texts, p.title);
    ASSERT_NE(title, nullptr) << p.title;
    EXPECT_TRUE(SamePoint(title->at, p.titleAt)) << p.title;
    const bool boxFound = std::any_of(rects.begin(), rects.end(), [&](const PageRect& b) {
      return b.fill == PageFill::Transparent && SamePoint(b.corner1, p.box) &&
             SamePoint(b.corner2, {p.box.x + 2750, p.box.y + 2250});
    });
    EXPECT_TRUE(boxFound) << p.title;
  }
  // Scale labels a quarter line above the box, centred on the middle and the right edge.
  const double s1 = MomentScale(m.working.results.Mom.Total);
  const std::string half = FormatFixed(s1 / 2 / 1000, 2);
  const std::string full = FormatFixed(s1 / 1000, 2) + "kNm";
  const PageText* halfLabel = FindText(texts, half);
  ASSERT_NE(halfLabel, nullptr);
  EXPECT_TRUE(SamePoint(halfLabel->at, {1000 + 1375 - Columns(half) * 50.0, yG - 250}));
  const PageText* fullLabel = FindText(texts, full);
  ASSERT_NE(fullLabel, nullptr);
  EXPECT_TRUE(SamePoint(fullLabel->at, {1000 + 2750 - Columns(full) * 50.0, yG - 250}));
  for (const char* label : {"100%", "20分", "10"}) {
    EXPECT_NE(FindText(texts, label), nullptr) << label;
  }
  // The row names end one space before the box's left edge, centred on their rows.
  const PageText* neck = FindText(texts, "頸(C7/T1)");
  ASSERT_NE(neck, nullptr);
  EXPECT_TRUE(SamePoint(neck->at, {1000 - 10 * 100, yG + 0.5 * 2250 / 8 - 100}));
}

// Vertical lines across a box, as offsets from its left edge.
std::vector<double> LinesAcross(const PageRecording& r, Point box) {
  std::vector<double> out;
  for (const PageLine& l : OpsOf<PageLine>(r)) {
    if (l.from.x == l.to.x && l.from.x >= box.x && l.from.x <= box.x + 2750 &&
        SamePoint(l.from, {l.from.x, box.y}) && SamePoint(l.to, {l.from.x, box.y + 2250})) {
      out.push_back(l.from.x - box.x);
    }
  }
  return out;
}

TEST(PrintReport, DrawsTheThresholdLinesOnTheCharts) {
  struct Case {
    const char* name;
    int criterionIndex;  // cmbJG
    Point box;
    std::vector<double> percents;  // of the box's width
  };
  const double yG = kChartsTop;
  const Case cases[] = {
      {"moments", 0, {1000, yG}, {50}},
      {"acceptance, 3.4kN", 0, {5000, yG}, {50, 95, 70}},
      {"acceptance, Genaidy", 2, {5000, yG}, {50, 95, 84.13}},
      {"%MVC", 0, {1000, yG + 3000}, {50, 5}},
      {"holding time", 0, {5000, yG + 3000}, {50}},
  };
  for (const Case& c : cases) {
    const PageRecording r = Record(Calculate([&](InputForm& f) { f.cmbJG.index = c.criterionIndex; }));
    const std::vector<double> lines = LinesAcross(r, c.box);
    ASSERT_EQ(lines.size(), c.percents.size()) << c.name;
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_NEAR(lines[i], 2750 * c.percents[i] / 100, 1e-9) << c.name;
    }
  }
}

// Bars of a chart's rows: their right ends minus the box's left edge, keyed by row.
std::vector<std::pair<int, double>> ChartBars(const PageRecording& r, Point box) {
  std::vector<std::pair<int, double>> out;
  for (const PageRect& bar : BarRects(r)) {
    if (bar.corner1.x != box.x || bar.corner1.y < box.y || bar.corner1.y > box.y + 2250) continue;
    const int row = static_cast<int>(std::lround((bar.corner1.y - box.y) / (2250.0 / 8) + 0.9));
    EXPECT_NEAR(bar.corner1.y, box.y + (row - 0.9) * 2250 / 8, 1e-9);
    EXPECT_NEAR(bar.corner2.y, box.y + (row - 0.1) * 2250 / 8, 1e-9);
    out.emplace_back(row, bar.corner2.x - box.x);
  }
  return out;
}

TEST(PrintReport, SittingNamesKneeAndAnkleRowsWithoutBars) {
  const ModelState m = Calculate(Sitting);
  ASSERT_NE(m.working.Stnd, 1);
  const PageRecording r = Record(m);
  const std::vector<PageText> texts = FirstPageTexts(r);
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                          [](const PageText& t) { return t.text == "膝関節"; }),
            4);
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                          [](const PageText& t) { return t.text == "足関節"; }),
            4);
  const double yG = kChartsTop;
  for (Point box : {Point{1000, yG}, Point{5000, yG}, Point{1000, yG + 3000}, Point{5000, yG + 3000}}) {
    for (const auto& [row, length] : ChartBars(r, box)) {
      EXPECT_TRUE(row != 6 && row != 7) << "a bar in row " << row;
    }
  }
}

// Unlike the screen, a value at the full scale reaches the box's right edge.
TEST(PrintReport, DrawsAValueAtFullScaleToTheRightEdge) {
  ModelState m = Calculate();
  m.working.results.MomMVC.Total = 100;
  m.working.results.MomTTM.Hip = 20;
  m.working.results.MomP.Elbow = -0.5;  // drawn by its magnitude
  const PageRecording r = Record(m);
  const double yG = kChartsTop;
  auto lengthOf = [&](Point box, int row) {
    for (const auto& [barRow, length] : ChartBars(r, box)) {
      if (barRow == row) return length;
    }
    return -1.0;
  };
  EXPECT_NEAR(lengthOf({1000, yG + 3000}, 8), 2750, 1e-9);
  EXPECT_NEAR(lengthOf({5000, yG + 3000}, 5), 2750, 1e-9);
  EXPECT_NEAR(lengthOf({5000, yG}, 2), 2750 * 50.0 / 100, 1e-9);
  const double total = m.working.results.Mom.Total;
  EXPECT_NEAR(lengthOf({1000, yG}, 8), 2750 * total / MomentScale(total), 1e-9);
}

// ---------------------------------------------------------------------------------------
// Pages

double Bottom(const PageRecording& r) { return r.window.top + r.window.height; }

// The first text line after the charts, on every page the report begins a new page for.
TEST(PrintReport, StartsTheTextAtTheTopOfTheSecondPage) {
  for (double lineFactor : {0.0, 0.5, 1.0, 1.5}) {
    const FixedPitchMetrics metrics(lineFactor);
    const PageRecording r = Record(Calculate(), metrics);
    const auto firstBreak =
        std::find_if(r.ops.begin(), r.ops.end(),
                     [](const PageOp& op) { return std::holds_alternative<NewPage>(op); });
    ASSERT_NE(firstBreak, r.ops.end()) << lineFactor;
    ASSERT_NE(firstBreak + 1, r.ops.end());
    const PageText* first = std::get_if<PageText>(&*(firstBreak + 1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "【１】結果の要約");
    EXPECT_TRUE(SamePoint(first->at, {0, 0})) << lineFactor;
    for (const PageText& t : FirstPageTexts(r)) {
      EXPECT_NE(t.text, "【１】結果の要約");
    }
  }
}

// The texts of each page, the page numbers among them.
std::vector<std::vector<PageText>> TextsByPage(const PageRecording& r) {
  std::vector<std::vector<PageText>> pages(1);
  for (const PageOp& op : r.ops) {
    if (std::holds_alternative<NewPage>(op)) pages.emplace_back();
    if (const PageText* t = std::get_if<PageText>(&op)) pages.back().push_back(*t);
  }
  return pages;
}

// Every page ends with "n / N" centred at its foot, one empty line below the text; a text line
// that would reach into that band starts the next page at its top; no page is blank.
TEST(PrintReport, BreaksThePageAboveThePageNumberAndNumbersEveryPage) {
  const FixedPitchMetrics metrics;
  const PageRecording r = Record(Calculate(), metrics);
  const std::vector<PrintTextLine> text = MakePrintText(Calculate());
  const int nonEmpty = static_cast<int>(std::count_if(
      text.begin(), text.end(), [](const PrintTextLine& l) { return !l.text.empty(); }));
  const std::vector<std::vector<PageText>> pages = TextsByPage(r);
  ASSERT_EQ(static_cast<int>(pages.size()), r.PageCount());
  ASSERT_GE(pages.size(), 3u);
  const double numberTop = Bottom(r) - 200;
  int texts = 0;
  for (size_t p = 0; p < pages.size(); ++p) {
    ASSERT_GE(pages[p].size(), 2u) << "page " << p + 1;
    const PageText& number = pages[p].back();
    const std::string expected = PageNumberText(static_cast<int>(p) + 1, r.PageCount());
    EXPECT_EQ(number.text, expected);
    EXPECT_TRUE(SamePoint(number.at, {kPageRightEdge / 2 - Columns(expected) * 50.0, numberTop}))
        << expected;
    double lastY = -1;
    for (size_t i = 0; i + 1 < pages[p].size(); ++i) {
      const PageText& t = pages[p][i];
      EXPECT_LE(t.at.y + 200, numberTop - 200) << t.text;
      if (p == 0) continue;
      EXPECT_GT(t.at.y, lastY);
      lastY = t.at.y;
      ++texts;
    }
  }
  EXPECT_EQ(texts, nonEmpty);
  EXPECT_EQ(PageNumberText(2, 5), "2 / 5");
}

// No joint list is split across pages and no section title is left alone at a page's foot,
// whatever the line height makes fall where: for some heights a block would straddle a
// break, and then the page before it ends early.
TEST(PrintReport, KeepsEachJointListAndSectionTitleOnOnePage) {
  const std::vector<PrintTextLine> text = MakePrintText(Calculate());
  std::vector<std::string> firstLines;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i].keepWithNext && (i == 0 || !text[i - 1].keepWithNext)) {
      firstLines.push_back(text[i].text);
    }
  }
  // The section titles keep with what follows them; in section 5 with the first list.
  EXPECT_EQ(firstLines, (std::vector<std::string>{"【１】結果の要約", "【２】設定パラメータ",
                                                  "【３】体格パラメータ",
                                                  "【４】計算過程で利用された数値",
                                                  "【５】関節まわりのモーメント",
                                                  "・各関節まわりの最大モーメントのM±SD(Nm)",
                                                  "・各関節まわりのモーメントの受容率(%)",
                                                  "・姿勢保持に必要な筋力%MVCと保持可能時間"}));
  int keptBack = 0;
  for (double lineFactor = 0.8; lineFactor < 1.6; lineFactor += 0.05) {
    const PageRecording r = Record(Calculate(), FixedPitchMetrics(lineFactor));
    const std::vector<std::vector<PageText>> pages = TextsByPage(r);
    for (size_t p = 1; p < pages.size(); ++p) {
      const std::vector<PageText>& page = pages[p];
      for (size_t i = 0; i < text.size(); ++i) {
        if (!text[i].keepWithNext || (i > 0 && text[i - 1].keepWithNext)) continue;
        const auto first = std::find_if(page.begin(), page.end(),
                                        [&](const PageText& t) { return t.text == text[i].text; });
        if (first == page.end()) continue;
        // The block's printed lines (empty lines print nothing) follow on the same page,
        // above its number.
        size_t at = first - page.begin();
        for (size_t k = i; k == i || text[k - 1].keepWithNext; ++k) {
          if (text[k].text.empty()) continue;
          ASSERT_LT(at + 1, page.size()) << lineFactor << " " << text[i].text;
          EXPECT_EQ(page[at++].text, text[k].text) << lineFactor;
        }
        if (first == page.begin() && p >= 2) ++keptBack;
      }
    }
  }
  EXPECT_GT(keptBack, 0) << "no line height made a list start a page";
}

TEST(PrintCursor, MovesToANewPageOnlyWhenSomethingIsDrawnThere) {
  PageRecording r;
  const FixedPitchMetrics metrics;
  PrintCursor cursor(r, metrics);
  cursor.MoveTo({0, Bottom(r) - 250});
  cursor.PrintLine("a");  // fits: 200 high
  EXPECT_EQ(r.PageCount(), 1);
  cursor.PrintLine("");   // does not fit: a new page, nothing on it yet
  EXPECT_EQ(cursor.Page(), 2);
  EXPECT_EQ(r.PageCount(), 1);
  EXPECT_EQ(cursor.At().y, 200);
  cursor.MoveTo({1000, cursor.At().y});
  cursor.PrintLine("b");
  EXPECT_EQ(r.PageCount(), 2);
  const PageText* b = std::get_if<PageText>(&r.ops.back());
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(SamePoint(b->at, {1000, 200}));
  EXPECT_TRUE(SamePoint(cursor.At(), {0, 400}));
}

TEST(PageRecording, SplitsIntoOneDisplayListPerPage) {
  PageRecording r;
  r.ops = {PageLine{{0, 0}, {1, 1}}, NewPage{}, PageRect{{0, 0}, {5, 5}, PageFill::CrossHatch},
           PageText{{1, 2}, "あ", 200}, PageCircle{{3, 3}, 2}};
  const std::vector<DisplayList> pages = MakePageLists(r, 60);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(DumpDisplayList(pages[0]),
            "box -1133.8583 -1133.8583 9637.7950 14513.3860\nbackground none\nhatch 60.0000\n"
            "line 0.0000 0.0000 1.0000 1.0000 colour 0\n");
  EXPECT_EQ(DumpDisplayList(pages[1]),
            "box -1133.8583 -1133.8583 9637.7950 14513.3860\nbackground none\nhatch 60.0000\n"
            "rect 0.0000 0.0000 5.0000 5.0000 fill diagcross 0 outline 0\n"
            "text 1.0000 2.0000 align left vshift 0.0000 size 200.0000 font \"\" colour 0 \"あ\"\n"
            "circle 3.0000 3.0000 r 2.0000 colour 0\n");
  EXPECT_EQ(DumpPageRecording(r),
            "window -1133.8583 -1133.8583 9637.7950 14513.3860\n"
            "line 0.0000 0.0000 1.0000 1.0000\nnewpage\n"
            "rect 0.0000 0.0000 5.0000 5.0000 hatch\n"
            "text 1.0000 2.0000 size 200.0000 \"あ\"\ncircle 3.0000 3.0000 r 2.0000\n");
}

// ---------------------------------------------------------------------------------------
// The text on paper

std::vector<std::string> PrintedLines(const ModelState& m) {
  std::vector<std::string> out;
  for (const PrintTextLine& line : MakePrintText(m)) out.push_back(line.text);
  return out;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.starts_with(start); });
}

// The line after the first line equal to `line` ("<none>" when there is none).
std::string LineAfter(const std::vector<std::string>& lines, const std::string& line) {
  const auto it = std::find(lines.begin(), lines.end(), line);
  return it == lines.end() || it + 1 == lines.end() ? "<none>" : *(it + 1);
}

const std::string kTen = "          ";

struct TextCase {
  const char* name;
  FormSetUp form;
  std::function<void(ModelState&)> change;  // after the calculation
  std::vector<std::string> present;         // these lines, in this order
  std::vector<std::string> absent;          // no line starts with these
};

void NoChange(ModelState&) {}
void NoForm(InputForm&) {}

const TextCase kTextCases[] = {
    {"default", NoForm, NoChange,
     {"【１】結果の要約", kTen + "許容限界値 3.400kN は超えていません.",
      kTen + "許容限界値 3.470kN は超えていません.", "・年齢Age =30.0歳",
      "・力の向きLa =0.0度　：　保持または引き上げ", "・重量（％は体重比, ＊は左右計）",
      kTen + "注１）2,3,5,6,7は片関節のみの値です。",
      kTen + "注２）トータルは左右あわせた全関節モーメントの絶対値の合計です。",
      kTen + "注）1,4以外は片関節のみの値です。",
      kTen + "注）トータルは、1～7の関節のうちの最低値です。",
      "　　　注）トータルは、%MVCは1～7の最高値、保持可能時間は最低値で示しています。"},
     {"・両腕を含む", "    =", "      =", "　　注２）", "　　　　　計です。", "・上半身＋荷物",
      "　　重心がずれて"}},
    {"compression over its limit", NoForm, [](ModelState& m) { m.working.results.Fc = 3401; },
     {"・腰部椎間板圧迫力Fc =3.401kN", kTen + "許容限界値 3.400kN を超えています！",
      kTen + "何らかの改善が必要です."},
     {}},
    // The screen keeps quiet while the moment about L5/S1 is not positive; the paper does not.
    {"back muscle over its limit with a backward moment", NoForm,
     [](ModelState& m) {
       m.loads.ML5S1 = -10;
       m.working.results.Fm = 3500;
     },
     {"・脊柱起立筋筋力Fm =3.500kN", kTen + "許容限界値 3.470kN を超えています！",
      kTen + "何らかの改善が必要です."},
     {}},
    {"sitting", Sitting, NoChange,
     {"　　（ 0cmは足関節位置。＋は前方）", "・立位・座位の別Stnd = 座位",
      kTen + "注１）2,3,5は片関節のみの値です。",
      kTen + "注）トータルは、1～5の関節のうちの最低値です。",
      "　　　注）トータルは、%MVCは1～5の最高値、保持可能時間は最低値で示しています。"},
     {"・上半身＋荷物のみの重心位置ACGbux", "　　（ 0cmはL5/S1位置", "・足が滑らない"}},
    {"sitting with an unused back rest",
     [](InputForm& f) {
       Sitting(f);
       f.chkBackRest.checked = true;
     },
     NoChange, {"・立位・座位の別Stnd = 座位(背もたれあり・未使用）"}, {}},
    {"friction above 1", NoForm, [](ModelState& m) { m.working.results.Frc = 1.2; },
     {"・足が滑らないために必要な最大静止摩擦係数Frc", kTen + "Frc>1なので必ず滑ります！"},
     {"・足が滑らないために必要な最大静止摩擦係数Frc =", kTen + "特別の"}},
    {"friction of exactly 1", NoForm, [](ModelState& m) { m.working.results.Frc = 1; },
     {"・足が滑らないために必要な最大静止摩擦係数Frc =1.000",
      kTen + "特別の工夫をしないとスリップします。"},
     {kTen + "床が"}},
    {"friction of exactly 0.9", NoForm, [](ModelState& m) { m.working.results.Frc = 0.9; },
     {"・足が滑らないために必要な最大静止摩擦係数Frc =0.900",
      kTen + "床が濡れていたり靴が滑りやすいとスリップします。"},
     {kTen + "特別の"}},
    {"high strength demand and short holding time", NoForm,
     [](ModelState& m) {
       m.working.results.MomMVC.Total = 60;
       m.working.results.MomTTM.Total = 3.25;
       m.working.results.MomP.Total = 0.7;
     },
     {"　　この姿勢は 70.0% の人しか対応できません。",
      "・姿勢保持に必要な筋力%MVCと保持可能時間 =60.0 %  (3.3分)",
      "　　要求される筋力が最大筋力の50%を超えているので、短時間しか保持できません。"},
     {"　　要求される筋力は"}},
    {"low strength demand", NoForm,
     [](ModelState& m) {
       m.working.results.MomMVC.Total = 4;
       m.working.results.MomTTM.Total = 20;
       m.working.results.MomP.Total = 0.9;
     },
     {"　　この姿勢は 90.0% の人が対応できます。",
      "・姿勢保持に必要な筋力%MVCと保持可能時間 =4.0 %  (20分以上)",
      "　　要求される筋力は最大筋力の5％以下と低いので、長時間の保持が可能です。"},
     {"　　要求される筋力が"}},
    {"pushing", [](InputForm& f) { f.Text(Field::La) = "-90"; }, NoChange,
     {"・力の向きLa =-90.0度　：　押す"}, {}},
    {"pulling", [](InputForm& f) { f.Text(Field::La) = "90"; }, NoChange,
     {"・力の向きLa =90.0度　：　引く"}, {}},
    {"pressing", [](InputForm& f) { f.Text(Field::La) = "180"; }, NoChange,
     {"・力の向きLa =180.0度　：　押し付け"}, {}},
    {"angles below one degree print without a zero", NoForm,
     [](ModelState& m) { m.posture.Ra = 39.5; },
     {"・S1面の水平方向に対する傾きRa =39.5度",
      "・[股関節－L5/S1]の鉛直方向に対する傾き Ra-40 =-.5度"},
     {}},
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class PrintText : public ::testing::TestWithParam<TextCase> {};

TEST_P(PrintText, PrintsThePapersLines) {
  ModelState m = Calculate(GetParam().form);
  GetParam().change(m);
  const std::vector<std::string> lines = PrintedLines(m);
  auto from = lines.begin();
  for (const std::string& line : GetParam().present) {
    const auto at = std::find(from, lines.end(), line);
    EXPECT_NE(at, lines.end()) << "missing or out of order: " << line;
    if (at != lines.end()) from = at + 1;
  }
  for (const std::string& start : GetParam().absent) {
    EXPECT_FALSE(HasLineStarting(lines, start)) << "unexpected: " << start;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintText, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c) {
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           }
                           return name;
                         });

TEST(PrintText, PutsTheFootRangeOnOneLineAndTheFallWarningAtX1000) {
  ModelState m = Calculate();
  const SegmentTable& s = m.segments;
  const std::string range = "　　（ 0cmは足関節位置。＋は前方。転倒しないためには、" +
                            FormatFixed(s.FootRear * -100, 1) + "～" +
                            FormatFixed(s.FootFront * 100, 1) + "cm内にあること）";
  EXPECT_EQ(LineAfter(PrintedLines(m), "・重心位置ACGx =" +
                                           FormatFixed(m.working.results.ACGx * 100, 1) + "cm"),
            range);
  m.working.results.ACGx = s.FootFront + 0.001;
  const std::vector<PrintTextLine> text = MakePrintText(m);
  const auto warning = std::find_if(text.begin(), text.end(), [](const PrintTextLine& l) {
    return l.text == "　　重心がずれて転倒の危険があります。";
  });
  ASSERT_NE(warning, text.end());
  EXPECT_EQ(warning->x, 1000);
  EXPECT_EQ((warning - 1)->text, range);
  for (const PrintTextLine& l : text) {
    if (&l != &*warning) {
      EXPECT_EQ(l.x, 0) << l.text;
    }
  }
}

// The second contact's block ends with exactly one empty line, whatever it holds.
TEST(PrintText, EndsTheContactBlockWithOneEmptyLine) {
  const FormSetUp cases[] = {
      NoForm,
      [](InputForm& f) { f.cmbGP2.index = 1; },  // standing, one hand
      [](InputForm& f) { f.cmbGP2.index = 5; },  // standing, shoulder
      [](InputForm& f) {                          // sitting, leaning on the back rest
        Sitting(f);
        f.chkBackRest.checked = true;
        f.Text(Field::T) = "-15";
        f.Text(Field::Rh) = "105";
        f.Text(Field::Lw) = "0";
      },
  };
  bool sawBackRest = false;
  for (const FormSetUp& setUp : cases) {
    const ModelState m = Calculate(setUp);
    const std::vector<std::string> lines = PrintedLines(m);
    const std::string fc = "・腰部椎間板圧迫力Fc =" + FormatFixed(m.working.results.Fc / 1000, 3) + "kN";
    const auto first = std::find(lines.begin(), lines.end(), fc);
    ASSERT_NE(first, lines.end());
    const auto second = std::find(first + 1, lines.end(), fc);  // the one of section 4
    ASSERT_NE(second, lines.end());
    ASSERT_GE(second - lines.begin(), 2);
    EXPECT_EQ(*(second - 1), "");
    EXPECT_NE(*(second - 2), "");
    if (m.contacts.BackRestActive == 1) {
      sawBackRest = true;
      EXPECT_TRUE((second - 2)->starts_with("・背もたれにかかる合力 ="));
    }
    // After the four forces one empty line, then the neck.
    EXPECT_EQ(*(second + 4), "");
    EXPECT_TRUE((second + 5)->starts_with("・頸関節面の鉛直方向に対する傾き ="));
  }
  EXPECT_TRUE(sawBackRest);
}

TEST(PrintText, PrintsTheStandingContactMomentOnOneLine) {
  const ModelState inUse = Calculate([](InputForm& f) { f.cmbGP2.index = 1; });
  ASSERT_TRUE(FindReportCase(inUse).contactInUse);
  const std::vector<std::string> lines = PrintedLines(inUse);
  const auto moment = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.starts_with("・第２接地点の第１接地点まわりのモーメント =");
  });
  ASSERT_NE(moment, lines.end());
  EXPECT_TRUE(moment->ends_with("Nm"));
  EXPECT_FALSE(moment->ends_with("(未使用)"));

  const ModelState unused = Calculate([](InputForm& f) { f.cmbGP2.index = 6; });  // waist
  ASSERT_FALSE(FindReportCase(unused).contactInUse);
  EXPECT_TRUE(HasLine(PrintedLines(unused), "・第２接地点の第１接地点まわりのモーメント = 0Nm (未使用)"));
}

// ---------------------------------------------------------------------------------------
// Golden recordings

struct GoldenCase {
  const char* name;
  FormSetUp setUp;
};

const GoldenCase kGoldenCases[] = {
    {"standing_default", NoForm},
    {"sitting_back_rest_bearing_load", SittingAgainstBackRest},
    {"standing_contact_1_one_hand", [](InputForm& f) { f.cmbGP2.index = 1; }},
};


void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class PrintGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(PrintGolden, MatchesTheCheckedRecording) {
  ExpectGolden(std::string("print/") + GetParam().name + ".txt",
               DumpPageRecording(Record(Calculate(GetParam().setUp))));
}

INSTANTIATE_TEST_SUITE_P(Cases, PrintGolden, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbatec
