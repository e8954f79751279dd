// Tests of the result report text.
//
// Golden files: tests/data/presentation/result_text/<case>.txt hold the whole report of a
// few calculated cases, byte for byte (UTF-8, CR LF). After a deliberate change of the
// report, rewrite them by running the test program from <build>/tests/presentation/ with
//   LUMBATEC_UPDATE_GOLDEN=1 ./presentation_tests --gtest_filter='Cases/ResultTextGolden.*'
// then read `git diff tests/data/presentation/result_text` line by line before committing:
// a golden file only guards what someone has checked.
#include "presentation/result_text.h"

#include <gtest/gtest.h>

#include <algorithm>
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
#include "presentation/result_text_contact.h"
#include "presentation/result_text_lines.h"
#include "presentation/result_text_words.h"

namespace lumbatec {
namespace {

// The set-up lambda changes nothing, so this is the model's default standing form.
ModelState DefaultStanding() {
  return Calculate([](InputForm&) {});
}

// Splits only at CR LF, so a bare LF stays inside a line. Any bytes after the last CR LF fail the
// check and are dropped. An empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

std::vector<std::string> ReportLinesOf(const ModelState& m) { return Lines(MakeResultText(m)); }

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

int CountLines(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// The line right after the first line equal to `line` ("" when there is none).
std::string LineAfter(const std::vector<std::string>& lines, const std::string& line) {
  // Also returns an empty string when the match is the last line, so a test cannot tell "no line
  // after" from an empty next line.
  const auto it = std::find(lines.begin(), lines.end(), line);
  return it == lines.end() || it + 1 == lines.end() ? "" : *(it + 1);
}

// ---------------------------------------------------------------------------------------
// Golden files

struct GoldenCase {
  // The name is both the golden file name and the test name, so it may use only letters, digits
  // and underscores.
  const char* name;
  FormSetUp setUp;
};


// Each entry owns one golden file, result_text/<name>.txt.
const GoldenCase kGoldenCases[] = {
    {"standing_default", [](InputForm&) {}},
    {"sitting", Sitting},
    {"sitting_back_rest_bearing_load", SittingAgainstBackRest},
    {"sitting_contact_2_both_hands",
     [](InputForm& f) {
       // Sitting is applied first, so the contact index is set on the sitting form.
       Sitting(f);
       f.cmbGP2.index = 2;
     }},
    {"standing_contact_1_one_hand", [](InputForm& f) { f.cmbGP2.index = 1; }},
    {"standing_contact_2_both_hands", [](InputForm& f) { f.cmbGP2.index = 2; }},
    {"standing_contact_3_one_elbow", [](InputForm& f) { f.cmbGP2.index = 3; }},
    {"standing_contact_4_both_elbows", [](InputForm& f) { f.cmbGP2.index = 4; }},
    {"standing_contact_5_shoulder", [](InputForm& f) { f.cmbGP2.index = 5; }},
    {"standing_contact_6_waist", [](InputForm& f) { f.cmbGP2.index = 6; }},
    {"standing_contact_7_knees", [](InputForm& f) { f.cmbGP2.index = 7; }},
    {"kneeling",
     [](InputForm& f) {
       // First contact index 1 is kneeling, as the coverage test checks through GPoint1.
       f.cmbGP1.index = 1;
       f.Text(Field::V) = "0";
       f.Text(Field::K) = "90";
       f.Text(Field::Rh) = "140";
       f.Text(Field::Lh) = "30";
       f.Text(Field::Ld) = "40";
     }},
    {"female_jager_pushing",
     [](InputForm& f) {
       // Female, Jager criterion, a fractional age and a negative La, so one case covers several
       // word and number forms.
       f.male = false;
       f.cmbJG.index = 1;
       f.Text(Field::Age) = "45.5";
       f.Text(Field::La) = "-90";
       f.Text(Field::Lw) = "15";
       f.Text(Field::Lh) = "100";
       f.Text(Field::Ld) = "40";
       f.Text(Field::T) = "10";
       f.Text(Field::Rh) = "160";
       f.Text(Field::K) = "170";
       f.Text(Field::V) = "90";
     }},
};

// An unknown name records a failure but still returns the first case's set-up, so the calling test
// keeps running.
const FormSetUp& GoldenSetUp(const std::string& name) {
  for (const GoldenCase& c : kGoldenCases) {
    if (name == c.name) return c.setUp;
  }
  ADD_FAILURE() << "no golden case " << name;
  return kGoldenCases[0].setUp;
}

class ResultTextGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ResultTextGolden, MatchesTheCheckedReport) {
  // The whole screen report is compared byte for byte, line endings included.
  ExpectGolden(std::string("result_text/") + GetParam().name + ".txt",
               MakeResultText(Calculate(GetParam().setUp)));
}

INSTANTIATE_TEST_SUITE_P(Cases, ResultTextGolden, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The golden cases cover what their names say.
TEST(ResultTextGoldenCases, CoverTheContactStatesTheirNamesPromise) {
  // These checks fail if a model change quietly moves a golden case away from the state its name
  // promises.
  const ModelState backRest = Calculate(GoldenSetUp("sitting_back_rest_bearing_load"));
  EXPECT_EQ(backRest.contacts.BackRestActive, 1);
  const ModelState kneeling = Calculate(GoldenSetUp("kneeling"));
  EXPECT_EQ(kneeling.working.GPoint1, 1);
  const ModelState oneHand = Calculate(GoldenSetUp("standing_contact_1_one_hand"));
  EXPECT_TRUE(SecondContactInUse(oneHand));
}

// ---------------------------------------------------------------------------------------
// Lines and conditions

TEST(ResultText, EndsEveryLineWithCrLf) {
  const std::string text = MakeResultText(DefaultStanding());
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  // Every LF must follow a CR. The ASSERT_GT keeps text[i - 1] inside the string.
  for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) {
    ASSERT_GT(i, 0u);
    EXPECT_EQ(text[i - 1], '\r') << "bare LF at byte " << i;
  }
  for (size_t i = text.find('\r'); i != std::string::npos; i = text.find('\r', i + 1)) {
    // The text ends in CR LF, so every CR has a following byte to read here.
    EXPECT_EQ(text[i + 1], '\n') << "bare CR at byte " << i;
  }
}

TEST(ResultText, StartsEachSectionWithItsTitleAndEndsWithAnEmptyLine) {
  const std::vector<std::string> lines = ReportLinesOf(DefaultStanding());
  EXPECT_EQ(lines.front(), "【１】結果の要約");
  for (const char* title : {"【２】設定パラメータ", "【３】体格パラメータ",
                            "【４】計算過程で利用された数値", "【５】関節まわりのモーメント"}) {
    // Each later title must appear exactly once. The report opens with the first one.
    EXPECT_EQ(CountLines(lines, title), 1) << title;
  }
  EXPECT_EQ(lines.back(), "");
  EXPECT_EQ(lines[lines.size() - 2], "　　　　　ます。");
}

struct LimitCase {
  double fc, fcLim;
  bool over;
};

// 3400 against 3400 is not over. 3400.0001 is over, yet it still prints as 3.400 with three
// decimals.
TEST(ResultText, CompressionIsOverItsLimitOnlyWhenStrictlyAbove) {
  for (const LimitCase c : {LimitCase{3400, 3400, false}, LimitCase{3400.0001, 3400, true},
                            LimitCase{1200, 3400, false}}) {
    ModelState m = DefaultStanding();
    m.working.results.Fc = c.fc;
    m.working.results.FcLim = c.fcLim;
    const std::vector<std::string> lines = ReportLinesOf(m);
    const std::string after =
        LineAfter(lines, "・腰部椎間板圧迫力Fc =" + FormatFixed(c.fc / 1000, 3) + "kN");
    if (c.over) {
      EXPECT_EQ(after, "      許容限界値3.400kNを超えています！") << c.fc;
      // Only the over case adds the advice line after the warning.
      EXPECT_EQ(LineAfter(lines, after), "      何らかの改善が必要です.");
    } else {
      EXPECT_EQ(after, "      許容限界値3.400kNは超えていません.") << c.fc;
    }
  }
}

// Fm counts as over its limit only while the L5/S1 moment is above zero. A negative or zero moment
// keeps the "not over" line even though 5000 exceeds 3000.
TEST(ResultText, BackMuscleIsNeverOverItsLimitWithoutAForwardMoment) {
  ModelState m = DefaultStanding();
  m.working.results.Fm = 5000;
  m.working.results.FmLim = 3000;
  for (const double moment : {-10.0, 0.0}) {
    m.loads.ML5S1 = moment;
    EXPECT_EQ(LineAfter(ReportLinesOf(m), "・脊柱起立筋筋力Fm =5.000kN"),
              "      許容限界値3.000kNは超えていません.")
        << moment;
  }
  m.loads.ML5S1 = 0.001;
  const std::vector<std::string> lines = ReportLinesOf(m);
  EXPECT_EQ(LineAfter(lines, "・脊柱起立筋筋力Fm =5.000kN"),
            "      許容限界値3.000kNを超えています！");
  // Fc stays under its limit in the default posture, so the advice appears once, for Fm alone.
  EXPECT_EQ(CountLines(lines, "      何らかの改善が必要です."), 1);
}

TEST(ResultText, WarnsOfFallingOnlyBeyondTheFeet) {
  const ModelState base = DefaultStanding();
  const double front = base.segments.FootFront;
  const double rear = base.segments.FootRear;
  const std::string warning = "　　重心がずれて転倒の危険があります。";
  struct Case {
    double acgx;
    bool warns;
  };
  // The safe range is [-FootRear, FootFront] with both ends included. Going 1e-9 past either end
  // warns.
  for (const Case c : {Case{front, false}, Case{-rear, false}, Case{front + 1e-9, true},
                       Case{-rear - 1e-9, true}, Case{0, false}}) {
    ModelState m = base;
    m.working.results.ACGx = c.acgx;
    EXPECT_EQ(HasLine(ReportLinesOf(m), warning), c.warns) << c.acgx;
  }
}

TEST(ResultText, StandingWithoutSecondContactShowsTheSafeRangeOfTheFeet) {
  const ModelState m = DefaultStanding();
  const std::vector<std::string> lines = ReportLinesOf(m);
  // The ACGx line is built the same way the report builds it: metres times 100, one decimal, in
  // cm.
  const std::string acg = "・重心位置ACGx =" + FormatFixed(m.working.results.ACGx * 100, 1) + "cm";
  EXPECT_EQ(LineAfter(lines, acg), "　　（ 0cmは足関節位置。＋は前方。転倒し");
  EXPECT_EQ(LineAfter(lines, "　　（ 0cmは足関節位置。＋は前方。転倒し"),
            "　　　 ないためには、" + FormatFixed(-m.segments.FootRear * 100, 1) + "～" +
                FormatFixed(m.segments.FootFront * 100, 1) + "cm内");
  EXPECT_FALSE(HasLine(lines, "　　（ 0cmは足関節位置。＋は前方）"));
}

TEST(ResultText, StandingWithSecondContactShowsTheUpperBodyCentreFromTheHip) {
  // Contact index 2 is both hands, and here it bears load while standing.
  const ModelState m = Calculate([](InputForm& f) { f.cmbGP2.index = 2; });
  const std::vector<std::string> lines = ReportLinesOf(m);
  EXPECT_FALSE(HasLine(lines, "　　（ 0cmは足関節位置。＋は前方。転倒し"));
  EXPECT_EQ(LineAfter(lines, "　　（ 0cmは足関節位置。＋は前方）"),
            "・上半身＋荷物のみの重心位置ACGux =" +
                FormatFixed((m.bodies.UpperBody.X - m.posture.HipPoint.x) * 100, 1) + "cm");
  EXPECT_TRUE(HasLine(lines, "　　（ 0cmは股関節位置。＋は前方）"));
}

TEST(ResultText, SittingWithoutSecondContactShowsTheCentreAboveL5S1) {
  const ModelState m = Calculate(Sitting);
  const std::vector<std::string> lines = ReportLinesOf(m);
  EXPECT_EQ(LineAfter(lines, "　　（ 0cmは足関節位置。＋は前方）"),
            "・上半身＋荷物のみの重心位置ACGbux =" +
                FormatFixed((m.bodies.TrunkBody.X - m.posture.L5S1Point.x) * 100, 1) + "cm");
  EXPECT_TRUE(HasLine(lines, "　　（ 0cmはL5/S1位置。＋は前方）"));
}

TEST(ResultText, AcceptanceThresholdDependsOnTheCriterion) {
  struct Case {
    int criterion;
    double acceptance;
    bool good;
  };
  // Criterion 1 passes 0.71 and fails 0.69. Criteria 2 and 3 pass 0.841 and fail 0.839 and 0.80.
  // The value is printed as a percentage with one decimal.
  for (const Case c : {Case{1, 0.71, true}, Case{1, 0.69, false}, Case{2, 0.841, true},
                       Case{2, 0.839, false}, Case{3, 0.841, true}, Case{3, 0.80, false}}) {
    ModelState m = DefaultStanding();
    m.CompressionCriterion = c.criterion;
    m.working.results.MomP.Total = c.acceptance;
    const std::string value = FormatFixed(c.acceptance * 100, 1);
    const std::vector<std::string> lines = ReportLinesOf(m);
    EXPECT_EQ(HasLine(lines, "　　この姿勢は" + value + "%の人が対応できます。"), c.good);
    EXPECT_EQ(HasLine(lines, "　　この姿勢は" + value + "%の人しか対応できません。"), !c.good);
  }
}

TEST(ResultText, TotalHoldingTimeOfTwentyMinutesReadsTwentyOrMore) {
  ModelState m = DefaultStanding();
  m.working.results.MomMVC.Total = 30;
  m.working.results.MomTTM.Total = 20;
  EXPECT_TRUE(HasLine(ReportLinesOf(m), "      =30.0 %  (20分以上)"));
  // The comparison uses the raw value, so 19.96 is under 20 and prints its rounded value, 20.0.
  m.working.results.MomTTM.Total = 19.96;  // rounds to 20.0 but is under 20
  EXPECT_TRUE(HasLine(ReportLinesOf(m), "      =30.0 %  (20.0分)"));
  EXPECT_TRUE(HasLine(ReportLinesOf(m), "　８）トータル =30.0%, 20.0分"));
}

TEST(ResultText, StrengthAdviceOnlyAboveFiftyOrBelowFivePercent) {
  const std::string high = "　　要求される筋力が最大筋力の50%を超え";
  const std::string low = "　　要求される筋力は最大筋力の5％以下と";
  struct Case {
    double mvc;
    bool high, low;
  };
  // Both boundaries are strict: 50 and 5 give no advice, while 50.01 and 4.99 do. Each piece of
  // advice spans two lines, and both must appear together or not at all.
  for (const Case c : {Case{50, false, false}, Case{50.01, true, false}, Case{5, false, false},
                       Case{4.99, false, true}, Case{20, false, false}}) {
    ModelState m = DefaultStanding();
    m.working.results.MomMVC.Total = c.mvc;
    const std::vector<std::string> lines = ReportLinesOf(m);
    EXPECT_EQ(HasLine(lines, high), c.high) << c.mvc;
    EXPECT_EQ(HasLine(lines, "　　ているので、短時間しか保持できません。"), c.high) << c.mvc;
    EXPECT_EQ(HasLine(lines, low), c.low) << c.mvc;
    EXPECT_EQ(HasLine(lines, "　　低いので、長時間の保持が可能です。"), c.low) << c.mvc;
  }
}

TEST(ResultText, FrictionBlockFollowsTheCoefficient) {
  const std::string title = "・足が滑らないために必要な最大静止摩擦係数";
  struct Case {
    double frc;
    std::vector<std::string> block;  // the lines after the title up to the empty line
  };
  // Above 1 a single line replaces the value. From just over 0.9 up to 1 comes one warning line.
  // Exactly 0.9 gets the two-line caution instead. 0.5 and 0 show only the value.
  const Case cases[] = {
      {1.0000001, {"      Frc>1なので必ずスリップします！"}},
      {1, {"      Frc =1.000", "      特別の工夫をしないとスリップします。"}},
      {0.9000001, {"      Frc =0.900", "      特別の工夫をしないとスリップします。"}},
      {0.9,
       {"      Frc =0.900", "      床が濡れていたり靴が滑りやすいと", "      スリップします。"}},
      {0.5, {"      Frc =0.500"}},
      {0, {"      Frc =0.000"}},
  };
  for (const Case& c : cases) {
    ModelState m = DefaultStanding();
    m.working.results.Frc = c.frc;
    const std::vector<std::string> lines = ReportLinesOf(m);
    auto it = std::find(lines.begin(), lines.end(), title);
    ASSERT_NE(it, lines.end());
    // The block must follow an empty line.
    ASSERT_EQ(*(it - 1), "");
    std::vector<std::string> block;
    // The block is the lines after the title, up to the first empty line.
    for (++it; it != lines.end() && !it->empty(); ++it) block.push_back(*it);
    EXPECT_EQ(block, c.block) << c.frc;
  }
}

TEST(ResultText, SittingHasNoFrictionBlock) {
  const std::string text = MakeResultText(Calculate(Sitting));
  EXPECT_EQ(text.find("摩擦係数"), std::string::npos);
  EXPECT_EQ(text.find("Frc"), std::string::npos);
  // Without the block the %MVC line (or its advice) is followed by one empty line.
  const std::vector<std::string> lines = Lines(text);
  const auto neck = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    // rfind with position 0 is a starts-with test.
    return l.rfind("・頸部関節C7/T1圧迫力Fcnk =", 0) == 0;
  });
  ASSERT_NE(neck, lines.end());
  // Exactly one empty line separates the neck line from the line before it.
  EXPECT_EQ(*(neck - 1), "");
  EXPECT_NE(*(neck - 2), "");
}

TEST(ResultText, NeckHoldingTimeOfTwentyMinutesReadsTwentyOrMore) {
  ModelState m = DefaultStanding();
  m.working.results.MomTTM.Head = 20;
  // The neck uses the same 20-minute rule as the total, and 12.34 reads 12.3.
  EXPECT_TRUE(HasLine(ReportLinesOf(m), "　　　　　保持可能時間 =20分以上"));
  m.working.results.MomTTM.Head = 12.34;
  EXPECT_TRUE(HasLine(ReportLinesOf(m), "　　　　　保持可能時間 =12.3分"));
}

TEST(ResultText, DirectionOfTheLoadForceFollowsLa) {
  struct Case {
    double la;
    const char* word;
  };
  // |La| below 1 is holding or lifting. From 1 to 179, positive is pulling and negative is
  // pushing. Beyond 179 on either side is pressing.
  for (const Case c :
       {Case{0, "(保持または引き上げ）"}, Case{0.99, "(保持または引き上げ）"},
        Case{-0.99, "(保持または引き上げ）"}, Case{1, "(引く）"}, Case{-1, "(押す）"},
        Case{90, "(引く）"}, Case{-90, "(押す）"}, Case{179, "(引く）"}, Case{-179, "(押す）"},
        Case{179.01, "(押し付け）"}, Case{-179.5, "(押し付け）"}, Case{180, "(押し付け）"}}) {
    ModelState m = DefaultStanding();
    m.working.La = c.la;
    const std::vector<std::string> lines = ReportLinesOf(m);
    EXPECT_EQ(LineAfter(lines, "・力の向きLa =" + FormatFixed(c.la, 1) + "度"),
              std::string("          ") + c.word)
        << c.la;
  }
}

TEST(ResultText, GazeWordsFollowTheSumOfTrunkAndNeckAngles) {
  struct Case {
    double t, nk;
    const char* word;
  };
  // The word follows T + Nk. Sums of ±0.05 read horizontal, -0.1 and -5 read upward, and 0.1 and
  // 40 read downward.
  for (const Case c :
       {Case{0.05, 0, "　　　（水平の視線）"}, Case{0, -0.05, "　　　（水平の視線）"},
        Case{-5, 0, "　　（上向きの視線）"}, Case{0, -0.1, "　　（上向きの視線）"},
        Case{0.1, 0, "　　（下向きの視線）"}, Case{40, 0, "　　（下向きの視線）"}}) {
    ModelState m = DefaultStanding();
    m.working.T = c.t;
    m.working.Nk = c.nk;
    const std::vector<std::string> lines = ReportLinesOf(m);
    EXPECT_EQ(
        LineAfter(lines, "・視線の水平方向に対する傾き =" + FormatFixed(c.t + c.nk, 1) + "度"),
        c.word)
        << c.t << " + " << c.nk;
  }
}

TEST(ResultText, AgeIsWrittenInTheNumberForm) {
  ModelState m = DefaultStanding();
  // Age is written in the number form, so 30 has no decimals and 45.5 keeps one.
  EXPECT_TRUE(HasLine(ReportLinesOf(m), "・年齢Age = 30歳"));
  m.working.Age = 45.5;
  EXPECT_TRUE(HasLine(ReportLinesOf(m), "・年齢Age = 45.5歳"));
}

TEST(ResultText, HeadLengthIsTwiceTheHalfHeadAndItsShareUsesTheDoubledLength) {
  ModelState m = DefaultStanding();
  m.working.Ht = 2;
  m.segments.HeadHalf = 0.1;
  m.segments.NeckLen = 0.05;
  m.segments.TrunkLen = 0.5;
  m.segments.PelvisLen = 0.1;
  const std::vector<std::string> lines = ReportLinesOf(m);
  // The head is 2 * 0.1 m = 20 cm, which is 10% of Ht 2 m. Head plus neck is 25 cm, or 12.5%.
  EXPECT_TRUE(HasLine(lines, "　　頭：　　　20.0cm (10.0%)"));
  EXPECT_TRUE(HasLine(lines, "　　　頭＋頸：25.0cm (12.5%)"));
  // The trunk row adds TrunkLen and PelvisLen: 60 cm, or 30%.
  EXPECT_TRUE(HasLine(lines, "　　　体幹部：60.0cm (30.0%)"));
  // Both trunk parts here, only the part above L5/S1 after the next label.
  EXPECT_TRUE(HasLine(lines, "　　　頭+頸+体幹部：85.0cm (42.5%)"));
  // Without the pelvis this is 20 + 5 + 50 = 75 cm, or 37.5%.
  EXPECT_EQ(LineAfter(lines, "　　　頭+頸+L5/S1より上の体幹部："), "　　　　　　　75.0cm (37.5%)");
}

TEST(ResultText, PairedMassesCountBothSidesAndForearmExcludesTheHand) {
  ModelState m = DefaultStanding();
  m.working.Bw = 50;
  m.segments.MassHand = 0.25;
  m.segments.MassForearmHand = 1;
  const std::vector<std::string> lines = ReportLinesOf(m);
  // Paired parts count both sides: the hand is 2 * 0.25 = 0.5 kg, which is 1% of 50 kg.
  EXPECT_TRUE(HasLine(lines, "　　手＊：　　0.5kg (1.0%)"));
  // The forearm is (1 - 0.25) * 2 = 1.5 kg. Forearm plus hand is 2.0 kg.
  EXPECT_TRUE(HasLine(lines, "　　前腕＊：　1.5kg (3.0%)"));
  EXPECT_TRUE(HasLine(lines, "　　　前腕＋手＊：2.0kg (4.0%)"));
}

TEST(ResultText, LoadAndContactSidesAppearInEveryJointListForOneHandOrOneElbow) {
  for (const int code : {1, 2, 3, 4}) {
    const ModelState m = Calculate([code](InputForm& f) { f.cmbGP2.index = code; });
    const std::vector<std::string> lines = ReportLinesOf(m);
    // Only one hand (1) and one elbow (3) split the elbow and shoulder into load and contact
    // sides. That gives two lines of each side per list, and four lists in all.
    const int expected = code == 1 || code == 3 ? 2 : 0;  // elbow and shoulder
    int loadSide = 0;
    int contactSide = 0;
    for (const std::string& l : lines) {
      loadSide += l.rfind("　　　　荷物側 =", 0) == 0;
      contactSide += l.rfind("　　　　接地側 =", 0) == 0;
    }
    EXPECT_EQ(loadSide, 4 * expected) << code;
    EXPECT_EQ(contactSide, 4 * expected) << code;
  }
}

TEST(ResultText, SittingEndsTheJointListsAtTheHipAndNumbersTheTotalSix) {
  const std::vector<std::string> lines = ReportLinesOf(Calculate(Sitting));
  for (const std::string& l : lines) {
    EXPECT_NE(l.rfind("　６）膝関節 =", 0), 0u) << l;
    EXPECT_NE(l.rfind("　７）足関節 =", 0), 0u) << l;
    EXPECT_NE(l.rfind("　８）トータル =", 0), 0u) << l;
  }
  EXPECT_TRUE(HasLine(lines, "　　注１）2,3,5は片関節のみの値です。"));
  EXPECT_TRUE(HasLine(lines, "　　　注）トータルは、1～5の最低値で示し"));
  EXPECT_TRUE(HasLine(lines, "　　　注）トータルは、%MVCは1～5の最高値、"));
  const int totals =
      static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("　６）トータル =", 0) == 0;
      }));
  // Sitting numbers the total 6 in the moment, acceptance and %MVC lists.
  EXPECT_EQ(totals, 3);  // moments, acceptance, %MVC; the strength list has no total
}

TEST(ResultText, JointWordsAtZeroMomentAreFlexionForTheLimbsAndExtensionForTheBack) {
  ModelState m = DefaultStanding();
  JointValues& mom = m.working.results.Mom;
  // Every joint is set to exactly zero. The total is not touched.
  mom.Head = mom.Elbow = mom.Shoulder = mom.L5S1 = mom.Hip = mom.Knee = mom.Ankle = 0;
  // At zero each word takes the side of a non-negative moment: flexion for the neck, elbow,
  // shoulder and knee, extension for L5/S1 and the hip, and plantar flexion for the ankle.
  const std::vector<std::string> lines = ReportLinesOf(m);
  EXPECT_TRUE(HasLine(lines, "・頸部関節C7/T1まわりモーメント =0.0Nm (屈曲)"));
  EXPECT_TRUE(HasLine(lines, "　１）頸(C7/T1) =0.0 (屈曲)"));
  EXPECT_TRUE(HasLine(lines, "　２）肘関節 =0.0 (屈曲)"));
  EXPECT_TRUE(HasLine(lines, "　３）肩関節 =0.0 (屈曲)"));
  EXPECT_TRUE(HasLine(lines, "　４）L5/S1 =0.0 (伸展)"));
  EXPECT_TRUE(HasLine(lines, "　５）股関節 =0.0 (伸展)"));
  EXPECT_TRUE(HasLine(lines, "　６）膝関節 =0.0 (屈曲)"));
  EXPECT_TRUE(HasLine(lines, "　７）足関節 =0.0 (底屈)"));
}

TEST(ResultText, SmallNegativeMomentReadsZeroWithTheWordOfItsSign) {
  ModelState m = DefaultStanding();
  m.working.results.Mom.Knee = -0.01;
  m.working.results.Mom.Hip = -0.01;
  m.working.results.Mom.Ankle = -0.01;
  const std::vector<std::string> lines = ReportLinesOf(m);
  // -0.01 prints as 0.0, yet the word comes from the raw sign, so each joint shows its opposite
  // word.
  EXPECT_TRUE(HasLine(lines, "　６）膝関節 =0.0 (伸展)"));
  EXPECT_TRUE(HasLine(lines, "　５）股関節 =0.0 (屈曲)"));
  EXPECT_TRUE(HasLine(lines, "　７）足関節 =0.0 (背屈)"));
}

// Issue 10: with one hand on a support the ankle moment is exactly 0 by construction but
// comes out of the joint chain as -3.6e-15; it reads, and is judged, as the +0 it is.
TEST(ResultText, AnAnkleMomentOfRoundingNoiseReadsAsZeroPlantarFlexion) {
  const ModelState m = Calculate([](InputForm& f) {
    f.cmbGP2.index = 1;
    f.Text(Field::Lw) = "15";
  });
  const std::vector<std::string> lines = ReportLinesOf(m);
  EXPECT_TRUE(HasLine(lines, "　７）足関節 =0.0 (底屈)"));
  EXPECT_TRUE(HasLine(lines, "　７）足関節 =99.9"));  // not 100.0, as for a backward moment
}

TEST(ResultText, BackRestForceLineOnlyWhenTheBackRestBearsLoad) {
  const ModelState leaning = Calculate(GoldenSetUp("sitting_back_rest_bearing_load"));
  const std::vector<std::string> lines = ReportLinesOf(leaning);
  ASSERT_EQ(leaning.contacts.BackRestActive, 1);
  // The back-rest components are scaled by 9.8 to give the resultant in newtons.
  const double force = std::hypot(leaning.contacts.RestH, leaning.contacts.RestV) * 9.8;
  EXPECT_TRUE(HasLine(lines, "・背もたれにかかる合力 =" + FormatFixed(force, 1) + "N"));
  EXPECT_TRUE(HasLine(lines, "・立位・座位の別Stnd = 座位(背もたれあり・使用中)"));

  ModelState upright = Calculate([](InputForm& f) {
    Sitting(f);
    // The back rest is present but carries nothing in the upright posture, so the posture says
    // "unused" and the force line is left out.
    f.chkBackRest.checked = true;
  });
  ASSERT_EQ(upright.contacts.BackRestActive, 0);
  const std::vector<std::string> uprightLines = ReportLinesOf(upright);
  EXPECT_TRUE(HasLine(uprightLines, "・立位・座位の別Stnd = 座位(背もたれあり・未使用)"));
  EXPECT_EQ(MakeResultText(upright).find("背もたれにかかる合力"), std::string::npos);
}

TEST(ResultText, UnusedSecondContactWritesZeroForceAndMomentStanding) {
  // Both elbows just short of the centre of gravity: the contact bears nothing.
  const ModelState m = Calculate([](InputForm& f) { f.cmbGP2.index = 4; });
  // This guards the premise that the case really leaves the contact unused.
  ASSERT_FALSE(SecondContactInUse(m));
  const std::vector<std::string> lines = ReportLinesOf(m);
  EXPECT_TRUE(HasLine(lines, "・第２接地点GPoint2 = 両肘(未使用)"));
  EXPECT_TRUE(HasLine(lines, "・第２接地点にかかる合力 =0N (未使用)"));
  EXPECT_EQ(LineAfter(lines, "・第２接地点の第１接地点まわりのモーメント"), "    = 0Nm (未使用)");
  // No upper-body force line is written standing.
  EXPECT_EQ(MakeResultText(m).find("上半身分の合力"), std::string::npos);
}

TEST(ResultText, UnusedSecondContactWritesZeroForceAndMomentSitting) {
  // Leaning forward with both hands on a support behind the hip joint.
  const ModelState m = Calculate([](InputForm& f) {
    Sitting(f);
    f.cmbGP2.index = 2;
    f.Text(Field::T) = "30";
    f.Text(Field::Rh) = "60";
    f.Text(Field::Ld) = "-20";
    f.Text(Field::Lh) = "50";
    f.Text(Field::Lw) = "0";
  });
  // The sitting case has its own premise guard, since both hands normally bear load.
  ASSERT_FALSE(SecondContactInUse(m));
  const std::vector<std::string> lines = ReportLinesOf(m);
  EXPECT_TRUE(HasLine(lines, "・第２接地点GPoint2 = 両手(未使用)"));
  EXPECT_EQ(
      LineAfter(
          lines,
          "・第２接地点－上半身重心間距離 =" +
              FormatFixed(std::fabs(m.bodies.UpperBody.X - m.posture.Contact2Point.x) * 100, 1) +
              "cm"),
      "・第２接地点にかかる上半身分の合力 =0N (未使用)");
  EXPECT_EQ(LineAfter(lines, "・第２接地点にかかる上半身分の合力 =0N (未使用)"),
            "・接地点にかかる股関節まわりモーメント =0Nm (未使用)");
  // The hip-moment line ends the block, and no first-contact moment line is written.
  EXPECT_EQ(LineAfter(lines, "・接地点にかかる股関節まわりモーメント =0Nm (未使用)"), "");
  EXPECT_EQ(MakeResultText(m).find("第１接地点まわりのモーメント"), std::string::npos);
}

// ---------------------------------------------------------------------------------------
// One set of lines for the screen and for paper

TEST(ReportLines, WrapBreaksTheScreenLineAndJoinsThePaperLine) {
  // The same calls are run into both media. Wrap breaks the screen line and indents with its first
  // string, but joins the paper line with its second. Dec1 rounds 1.25 to 1.3.
  const auto build = [](ReportLines& out) {
    out.Line("・a", Wrap{"    ", " "}, "=", Dec1{1.25}, "cm");
    out.PaperLineAt(1000, "b");
    out.Empty();
  };
  ReportLines screen(Medium::Screen);
  build(screen);
  EXPECT_EQ(screen.TakeText(), "・a\r\n    =1.3cm\r\nb\r\n\r\n");
  ReportLines paper(Medium::Paper);
  build(paper);
  // On paper every line carries an x position: 0 by default, or the one PaperLineAt gives. Empty
  // becomes an empty line at 0.
  const std::vector<PrintTextLine> expected = {{0, "・a =1.3cm"}, {1000, "b"}, {0, ""}};
  EXPECT_EQ(paper.TakeLines(), expected);
}

// ---------------------------------------------------------------------------------------
// Words and the second contact

TEST(ResultTextWords, DirectionWordsOfTheJoints) {
  EXPECT_EQ(FlexionWord(0), " (屈曲)");
  // -0.0 counts as zero, but any negative value, however small, flips the word.
  EXPECT_EQ(FlexionWord(-0.0), " (屈曲)");
  EXPECT_EQ(FlexionWord(-1e-12), " (伸展)");
  EXPECT_EQ(ExtensionWord(0), " (伸展)");
  EXPECT_EQ(ExtensionWord(-1e-12), " (屈曲)");
  EXPECT_EQ(PlantarWord(0), " (底屈)");
  EXPECT_EQ(PlantarWord(-1e-12), " (背屈)");
}

TEST(ResultTextWords, HoldingTime) {
  EXPECT_EQ(HoldingTimeText(20), "20分以上");
  EXPECT_EQ(HoldingTimeText(25), "20分以上");
  EXPECT_EQ(HoldingTimeText(19.96), "20.0分");
  // Under 20 minutes the value is printed with one decimal, so 0.04 reads 0.0.
  EXPECT_EQ(HoldingTimeText(0.04), "0.0分");
}

TEST(ResultTextWords, PostureWords) {
  EXPECT_EQ(PostureWords(1, 0, false), "立位");
  // Standing ignores both back-rest arguments.
  EXPECT_EQ(PostureWords(1, 1, true), "立位");
  EXPECT_EQ(PostureWords(2, 0, false), "座位");
  EXPECT_EQ(PostureWords(2, 1, true), "座位(背もたれあり・使用中)");
  EXPECT_EQ(PostureWords(2, 1, false), "座位(背もたれあり・未使用)");
}

TEST(ResultTextWords, ContactNamesAndUseWords) {
  const char* names[] = {"(なし)", "片手", "両手", "片肘", "両肘", "肩や胸", "腰や腹", "膝"};
  for (int code = 0; code < 8; ++code) EXPECT_EQ(SecondContactName(code), names[code]);
  EXPECT_EQ(SecondContactName(8), "");
  EXPECT_EQ(SecondContactName(-1), "");
  // Codes outside 0 to 7, and codes that are not whole numbers, give an empty name.
  EXPECT_EQ(SecondContactName(1.5), "");
  EXPECT_EQ(FirstContactName(0), "両足");
  EXPECT_EQ(FirstContactName(1), "両膝");
  EXPECT_EQ(FirstContactName(2), "");
  // Code 0 means no second contact, so no use word is written.
  EXPECT_EQ(UseWord(0, true), "");
  EXPECT_EQ(UseWord(1, true), "(使用中)");
  EXPECT_EQ(UseWord(7, false), "(未使用)");
  EXPECT_EQ(SexWord(1), "男性");
  EXPECT_EQ(SexWord(2), "女性");
}

TEST(SecondContactInUse, NeedsTheContactBeyondTheCentreAndMoreThanOneCentimetreAway) {
  struct Case {
    double reference, centre, contact;
    bool inUse;
  };
  // The centre must lie on a side of the reference and the contact on that same side, at least as
  // far out. The contact must also be more than 0.01 m from the reference.
  const Case cases[] = {
      {0, 0.05, 0.30, true},     // centre between feet and contact
      {0, 0.05, 0.05, true},     // contact exactly at the centre
      {0, 0.05, 0.04, false},    // contact short of the centre
      {0, -0.05, 0.30, false},   // centre behind, contact in front
      {0, 0.005, 0.01, false},   // within 1 cm of the reference
      {0, 0.005, 0.0101, true},  // just beyond 1 cm
      {0, 0, 0.30, false},       // centre on the reference: no side
      {0.1, -0.2, -0.3, true},   // both behind the reference
  };
  for (const Case& c : cases) {
    ModelState standing = DefaultStanding();
    standing.posture.Contact1Point.x = c.reference;
    standing.working.results.ACGx = c.centre;
    standing.posture.Contact2Point.x = c.contact;
    EXPECT_EQ(SecondContactInUse(standing), c.inUse)
        << "standing " << c.reference << " " << c.centre << " " << c.contact;

    ModelState sitting = standing;
    sitting.working.Stnd = 2;
    // Sitting measures from the hip and the upper-body centre. The 99s show that the standing
    // inputs are ignored.
    sitting.posture.Contact1Point.x = 99;  // not the reference when sitting
    sitting.working.results.ACGx = 99;
    sitting.posture.HipPoint.x = c.reference;
    sitting.bodies.UpperBody.X = c.centre;
    EXPECT_EQ(SecondContactInUse(sitting), c.inUse)
        << "sitting " << c.reference << " " << c.centre << " " << c.contact;
  }
}

TEST(SecondContactForces, ForceAndMomentsInNewtons) {
  ModelState m = DefaultStanding();
  m.contacts.F2h = 3;
  m.contacts.F2v = -4;
  m.posture.Contact1Point = {0.1, 0};
  m.posture.Contact2Point = {0.6, 0.9};
  m.posture.HipPoint = {0.2, 0.8};
  // The components 3 and -4 give a resultant of 5, times 9.8.
  EXPECT_DOUBLE_EQ(CalcContactForce(m.contacts), 5 * 9.8);
  // Each moment is F2h times the vertical offset plus F2v times the horizontal offset of the
  // second contact from the pivot. About the hip: 3 * 0.1 + -4 * 0.4, times 9.8.
  EXPECT_NEAR(CalcContactMomentAboutHip(m), (3 * 0.1 + -4 * 0.4) * 9.8, 1e-12);
  // About the first contact: 3 * 0.9 + -4 * 0.5, times 9.8.
  EXPECT_NEAR(CalcContactMomentAboutFirstContact(m), (3 * 0.9 + -4 * 0.5) * 9.8, 1e-12);
}

}  // namespace
}  // namespace lumbatec
