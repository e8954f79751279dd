/*
 * Checks the comparison of two parameter sets. MakeComparisonRows builds one captioned row per
 * item, holding both values, the difference, the per cent and a judged change.
 * MakeComparisonTablePages lays those rows out on pages, and MakeComparisonGraphics draws both
 * postures' force and moment charts on a shared scale. MakeComparisonPages puts the graphics page
 * before the table. Compared runs the model for a form set-up and packs its working set with its
 * posture figure, and RowOf finds a row by caption.
 */
#include "presentation/comparison.h"

#include <gtest/gtest.h>

#include "chart_test_queries.h"
#include "presentation/number_format.h"
#include "presentation_test_support.h"

namespace lumbatec {
namespace {

using test::FindText;

ComparedSet Compared(const std::string& name, const FormSetUp& setUp) {
  const ModelState m = Calculate(setUp);
  return {name, m.working, MakePostureFigure(m)};
}

// rows must not be empty; a missing caption fails the test but still returns the first row, so the
// remaining checks can run.
const ComparisonRow& RowOf(const std::vector<ComparisonRow>& rows, const std::string& caption) {
  for (const ComparisonRow& r : rows) {
    if (r.caption == caption) return r;
  }
  ADD_FAILURE() << caption;
  return rows.front();
}

TEST(ComparisonRows, ChangesJudgedForTheWorkerWithAWordBesidesTheColour) {
  ParameterSet a, b;
  for (ParameterSet* s : {&a, &b}) {
    // Every result starts at zero, so any row not set below compares 0 with 0, as the Fmab row
    // does.
    for (int i = 0; i < kResultCount; ++i) ResultValue(s->results, i) = 0;
  }
  a.results.Fc = 3000;     b.results.Fc = 2400;      // lower: better
  a.results.MomP.Total = 0.9; b.results.MomP.Total = 0.8;  // lower acceptance: worse
  a.results.Mom.L5S1 = -120; b.results.Mom.L5S1 = 120;     // same magnitude: unchanged
  a.results.ACGx = 0.05;   b.results.ACGx = 0.1;     // not judged
  a.results.MomTTM.Total = 0; b.results.MomTTM.Total = 5;  // from zero: no per cent
  b.Ht = 1.8;
  const std::vector<ComparisonRow> rows = MakeComparisonRows(a, b);

  struct Case {
    const char* caption;
    const char* a;
    const char* b;
    const char* difference;
    const char* percent;
    Change change;
  };
  // The difference is B minus A, and the per cent divides it by the magnitude of A: (2400 - 3000)
  // / 3000 is -20.0%, and 240 / 120 is +200.0% for the moment that only changes sign. A zero A
  // leaves the per cent blank, and height shows in cm, so 10 / 170 gives +5.9%.
  const Case cases[] = {
      {"腰部椎間板圧迫力 Fc (N)", "3000.0", "2400.0", "-600.0", "-20.0%", Change::Better},
      {"全関節まわり受容率 MomPTotal (0～1)", "0.900", "0.800", "-0.100", "-11.1%", Change::Worse},
      {"L5/S1まわりモーメント MomL5S1 (Nm)", "-120.0", "120.0", "+240.0", "+200.0%", Change::None},
      {"重心位置 ACGx (m, 足関節から前が＋)", "0.050", "0.100", "+0.050", "+100.0%", Change::None},
      {"全関節まわり許容時間 MomTTMTotal (分)", "0.0", "5.0", "+5.0", "", Change::Better},
      {"腹直筋筋力 Fmab (N)", "0.0", "0.0", "0.0", "", Change::None},
      {"身長Ht(cm)", "170", "180", "+10", "+5.9%", Change::None},
      {"性別", "男性", "男性", "", "", Change::None},
  };
  for (const Case& c : cases) {
    const ComparisonRow& r = RowOf(rows, c.caption);
    EXPECT_EQ(c.a, r.a) << c.caption;
    EXPECT_EQ(c.b, r.b) << c.caption;
    EXPECT_EQ(c.difference, r.difference) << c.caption;
    EXPECT_EQ(c.percent, r.percent) << c.caption;
    EXPECT_EQ(c.change, r.change) << c.caption;
  }
  // The row count is fixed by this sum, so each added result must add exactly one row.
  EXPECT_EQ(2 + 18 + kResultCount, static_cast<int>(rows.size()));
  EXPECT_EQ(kGreen, ChangeColour(Change::Better));
  EXPECT_EQ(kLightRed, ChangeColour(Change::Worse));
}

TEST(ComparisonTable, ColoursAndWordsOnEveryJudgedRowAndTheHeaderOnEveryPage) {
  ParameterSet a, b;
  // Both sides share the default results, so only two rows change: Fc halves (better, -50.0%) and
  // Fm doubles (worse, +100.0%).
  a.results = b.results = Calculate().working.results;
  b.results.Fc = a.results.Fc * 0.5;
  b.results.Fm = a.results.Fm * 2;
  const std::vector<DisplayList> pages =
      MakeComparisonTablePages(MakeComparisonRows(a, b), "前", "後", 1000, 900, 12);
  ASSERT_EQ(2u, pages.size());  // 79 rows do not fit on one page of this height
  for (const DisplayList& page : pages) {
    EXPECT_TRUE(FindText(page, "比較表  A: 前  →  B: 後").has_value());
    EXPECT_TRUE(FindText(page, "判定").has_value());
  }
  // Counts a judgement word only when it carries its change colour, so a word in the wrong colour
  // fails the count.
  int better = 0, worse = 0;
  for (const Primitive& p : pages[0].items) {
    const auto* t = std::get_if<TextItem>(&p);
    if (t && t->text == "改善") better += t->colour == kGreen;
    if (t && t->text == "悪化") worse += t->colour == kLightRed;
  }
  EXPECT_EQ(1, better);
  EXPECT_EQ(1, worse);
  // The per cent text is coloured by the change as well.
  EXPECT_EQ(kGreen, FindText(pages[0], "-50.0%")->colour);
  EXPECT_EQ(kLightRed, FindText(pages[0], "+100.0%")->colour);
}

TEST(ComparisonGraphics, BothSetsOnTheLargerScaleOfEach) {
  const ComparedSet light = Compared("軽い", [](InputForm& f) { f.Text(Field::Lw) = "5"; });
  const ComparedSet heavy = Compared("重い", [](InputForm& f) { f.Text(Field::Lw) = "90"; });
  // The common scale takes the larger of the two sets' own scales; here the heavy load's scale
  // wins and exceeds the light set's.
  const double w = CommonForceScale(light.set.results, heavy.set.results);
  EXPECT_EQ(ForceScale(heavy.set.results), w);
  EXPECT_GT(w, ForceScale(light.set.results));
  const double s = CommonMomentScale(light.set.results, heavy.set.results);
  EXPECT_EQ(MomentScale(heavy.set.results.Mom.Total), s);

  ComparisonOptions o;
  const DisplayList page = MakeComparisonGraphics(light, heavy, o);
  EXPECT_TRUE(FindText(page, "A: 軽い").has_value());
  EXPECT_TRUE(FindText(page, "B: 重い").has_value());
  // Both sets show the common scale's end under their force bars and moment charts.
  const std::string forceEnd = FormatFixed(w / 1000, 1) + "kN";
  // A scale end is written in thousands with one decimal, so a force scale of 5000 reads 5.0kN.
  const std::string momentEnd = FormatFixed(s / 1000, 1) + "kNm";
  int forceMarks = 0, momentMarks = 0;
  for (const Primitive& p : page.items) {
    const auto* t = std::get_if<TextItem>(&p);
    forceMarks += t && t->text == forceEnd;
    momentMarks += t && t->text == momentEnd;
  }
  // Two of each, one under set A's charts and one under set B's, both showing the common scale.
  EXPECT_EQ(2, forceMarks);
  EXPECT_EQ(2, momentMarks);
}

// The Fc bar of each set is its share of the common scale across the same box width.
TEST(ComparisonGraphics, ForceBarsMeasureAlike) {
  const ComparedSet light = Compared("軽い", [](InputForm& f) { f.Text(Field::Lw) = "5"; });
  const ComparedSet heavy = Compared("重い", [](InputForm& f) { f.Text(Field::Lw) = "90"; });
  const double w = CommonForceScale(light.set.results, heavy.set.results);
  const DisplayList page = MakeComparisonGraphics(light, heavy, {});
  std::vector<double> ratios;
  double boxWidth = 0;
  for (const Primitive& p : page.items) {
    const auto* r = std::get_if<RectItem>(&p);
    // Solid, non-white rectangles are taken as bars; white-filled boxes are the frames they sit
    // in.
    if (!r || r->fill != FillMode::Solid || r->fillColour == kWhite) continue;
    if (r->corner2.y - r->corner1.y > 100) continue;  // moment bars are in taller boxes
    ratios.push_back(r->corner2.x - r->corner1.x);
  }
  ASSERT_GE(ratios.size(), 4u);  // Fc and Fm of A, then of B
  // A's Fc bar is its share Fc / w of the box width, which gives the width back; B's Fc bar, the
  // third bar found, must be its own share of that same width.
  boxWidth = ratios[0] / (light.set.results.Fc / w);
  EXPECT_NEAR(heavy.set.results.Fc / w * boxWidth, ratios[2], 1e-6);
}

TEST(ComparisonPages, PicturesFirstThenTheTable) {
  const ComparedSet a = Compared("A", [](InputForm&) {});
  // Only T differs for B, and the table still fits on one page, so there are two pages in all.
  const ComparedSet b = Compared("B", [](InputForm& f) { f.Text(Field::T) = "60"; });
  const std::vector<DisplayList> pages = MakeComparisonPages(a, b, {});
  ASSERT_EQ(2u, pages.size());
  EXPECT_TRUE(FindText(pages[0], "姿勢の比較 (A → B)").has_value());
  EXPECT_TRUE(FindText(pages[1], "判定").has_value());
}

}  // namespace
}  // namespace lumbatec
