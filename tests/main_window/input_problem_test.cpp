// Issue 8: a box that fails its reading, a value far outside what the model is made for,
// and results that are not numbers all clear the results and say which box and why.
#include <gtest/gtest.h>

#include <cmath>

#include "main_window/default_set.h"
#include "main_window/input_problem.h"
#include "main_window/typed_number.h"
#include "main_window_fixture.h"
#include "model/run_model.h"

namespace lumbatec {
namespace {

// One row per failing box: the box, the text typed into it, and the exact message the controller
// must store for that box.
struct ProblemCase {
  Field field;
  const char* text;
  const char* message;
};

// The rows cover empty text, text that is not a number ("3O" holds a letter), and numbers just
// past a range edge. "1e300" parses as a number and still fails by range. Age "0" and La "-180"
// fail because those lower bounds are exclusive.
const ProblemCase kProblems[] = {
    {Field::Age, "", "年齢設定エラー：年齢(歳)が空欄です"},
    {Field::Age, "3O", "年齢設定エラー：年齢(歳)の「3O」は数値ではありません"},
    {Field::Age, "0", "年齢設定エラー：年齢(歳)は0より大きく150以下の数値で入力してください"},
    {Field::Age, "1e300", "年齢設定エラー：年齢(歳)は0より大きく150以下の数値で入力してください"},
    {Field::Ht, "20", "身長設定エラー：身長Ht(cm)は50以上300以下の数値で入力してください"},
    {Field::Bw, "501", "体重設定エラー：体重Bw(kg)は10以上500以下の数値で入力してください"},
    {Field::T, "-361",
     "体幹前傾角設定エラー：体幹前傾角T(度)は-360以上360以下の数値で入力してください"},
    {Field::Lw, "1e300",
     "荷物重量設定エラー：荷物重量または力Lw(kg)は-1000以上1000以下の数値で入力してください"},
    {Field::Ld, "600",
     "荷物との水平距離設定エラー：荷物との水平距離Ld(cm)は-500以上500以下の数値で入力してください"},
    {Field::La, "-180",
     "力方向設定エラー：力の向きLa(度)は-180より大きく180以下の数値で入力してください"},
    {Field::Lmax, "1e4", "背筋力設定エラー：背筋力Lmax(kg)は0以上1000以下の数値で入力してください"},
};

// A fresh Window per case keeps one case's stored problem from leaking into the next. No dialog is
// expected here, because only the recalculate command turns a stored problem into a message.
TEST(InputProblem, AFailedBoxClearsTheResultsAndSaysWhichAndWhy) {
  for (const ProblemCase& c : kProblems) {
    Window w;
    w.Text(c.field) = c.text;
    EXPECT_FALSE(w.controller.RecalculateFromInputs()) << c.text;
    ASSERT_TRUE(w.s.inputProblem.has_value()) << c.text;
    EXPECT_EQ(c.field, w.s.inputProblem->field) << c.text;
    EXPECT_EQ(c.message, w.s.inputProblem->message);
    EXPECT_EQ("", w.s.results.txtRst) << c.text;
    EXPECT_FALSE(w.s.results.force.has_value()) << c.text;
    EXPECT_TRUE(w.view.messages.empty()) << "no dialog: " << c.text;
  }
}

// Spinning T must leave the problem recorded against Lw, since the bad Lw text is still in its
// box. Only committing a value inside the range clears it and brings the results back; 1000 is the
// upper edge and is accepted.
TEST(InputProblem, LastsUntilTheBoxIsCorrected) {
  Window w;
  w.Text(Field::Lw) = "1e300";
  w.controller.OnFieldCommitted(Field::Lw);
  w.controller.OnSpin(Field::T, SpinDirection::Up);  // another box: the problem stays
  ASSERT_TRUE(w.s.inputProblem.has_value());
  EXPECT_EQ(Field::Lw, w.s.inputProblem->field);
  w.Text(Field::Lw) = "1000";
  w.controller.OnFieldCommitted(Field::Lw);
  EXPECT_FALSE(w.s.inputProblem.has_value());
  EXPECT_NE("", w.s.results.txtRst);
}

// The dialog title is the part of the stored message before the colon, so the Ht row's message
// yields "身長設定エラー". Focus also moves to the failing box.
TEST(InputProblem, TheRecalculateCommandWarnsWithTheBoxesTitle) {
  Window w;
  w.Text(Field::Ht) = "1e300";
  w.controller.OnRecalculate();
  ASSERT_EQ(1u, w.view.messages.size());
  EXPECT_EQ("身長設定エラー", w.view.messages[0].title);
  EXPECT_EQ(Field::Ht, w.view.focus.back());
  EXPECT_EQ("", w.s.results.txtRst);
}

// A name-box entry is pushed along with the set, so the list and the combo stay the same length.
// An Lw of 5000 is past the 1000 limit, so ShowSet must flag Lw silently and show no results, as a
// committed box does.
TEST(InputProblem, AStoredSetFarOutsideIsShownWithoutResults) {
  Window w;
  StoredSet set = DefaultStoredSet();
  set.Numbers[StoredSet::LoadWeight] = 5000;
  w.s.list.sets.push_back(set);
  w.s.cmbPName.entries.push_back("");
  w.s.list.current = 1;
  w.controller.ShowSet();
  ASSERT_TRUE(w.s.inputProblem.has_value());
  EXPECT_EQ(Field::Lw, w.s.inputProblem->field);
  EXPECT_EQ("", w.s.results.txtRst);
  EXPECT_TRUE(w.view.messages.empty());
}

// The ranges are chosen so that every posture inside them calculates: the corners of the
// ranges give finite results, standing and sitting, with and without a second contact.
TEST(InputProblem, TheCornersOfTheModelsRangeGiveFiniteResults) {
  // A member pointer lets one table drive every ranged member. The limits are in the set's own
  // units, not the box units: the Ht box range of 50 to 300 appears here as 0.5 to 3, and Ld and
  // Lh as -5 to 5. Age 1e-9 and La -179.999 sit just inside their exclusive lower bounds.
  struct Corner {
    double ParameterSet::*held;
    double low, high;  // held units
  };
  const Corner corners[] = {{&ParameterSet::Age, 1e-9, 150},  {&ParameterSet::Ht, 0.5, 3},
                            {&ParameterSet::Bw, 10, 500},     {&ParameterSet::Nk, -360, 360},
                            {&ParameterSet::T, -360, 360},    {&ParameterSet::Rh, -360, 360},
                            {&ParameterSet::K, -360, 360},    {&ParameterSet::V, -360, 360},
                            {&ParameterSet::Lw, -1000, 1000}, {&ParameterSet::Ld, -5, 5},
                            {&ParameterSet::Lh, -5, 5},       {&ParameterSet::La, -179.999, 180},
                            {&ParameterSet::Lmax, 0, 1000}};
  // The table has 13 members with one bit each, giving 2^13 = 8192 combinations.
  constexpr int kCorners = 1 << 13;
  // The cases cover both Stnd values, each with no second contact and with a nonzero one. 7 is
  // paired with 1 and 5 with 2, which stays within the eight standing and six sitting contacts
  // that the interlock tests expect.
  for (const auto& [stand, contact] : {std::pair{1, 0}, {1, 7}, {2, 0}, {2, 5}}) {
    for (int corner = 0; corner < kCorners; ++corner) {
      ModelState m;
      m.working.Stnd = stand;
      m.working.GPoint2 = contact;
      m.FmLim = 4000;
      for (int i = 0; i < 13; ++i) {
        // Bit i picks high or low for member i. For example, corner 5 (binary 101) sets Age to 150
        // and Bw to 500 and leaves every other member at its low value.
        m.working.*corners[i].held = (corner >> i & 1) ? corners[i].high : corners[i].low;
      }
      // Each corner must pass the range check first, so a non-finite result after RunModel can
      // only come from the model itself.
      ASSERT_FALSE(CheckModelRange(m.working).has_value()) << corner;
      RunModel(m);
      ASSERT_FALSE(CheckResultsFinite(m).has_value()) << "corner " << corner << " " << stand;
    }
  }
}

TEST(InputProblem, ResultsThatAreNotNumbersBlameTheBoxThatCausesThem) {
  // A huge age or height overflows the strength and segment formulas.
  for (const auto& [field, held] :
       {std::pair{Field::Age, &ParameterSet::Age}, {Field::Ht, &ParameterSet::Ht}}) {
    // Writing 1e300 straight into working bypasses the range check, so this exercises only the
    // finite-results check.
    ModelState m;
    m.working.*held = 1e300;
    RunModel(m);
    const std::optional<InputProblem> problem = CheckResultsFinite(m);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(field, problem->field);
    // The message must begin with the box's MessageOfField text, so the blame reaches the user in
    // that box's own words.
    EXPECT_EQ(MessageOfField(field), problem->message.substr(0, MessageOfField(field).size()));
  }
}

// Full-width digits, signs, the point and the ideographic space convert one for one. The
// ideographic full stop reads as a point, and both the long vowel mark and the minus sign read as
// a minus. Mixed text converts character by character, and text without number forms passes
// through unchanged.
TEST(TypedNumber, FullWidthFormsReadAsAscii) {
  const std::pair<const char*, const char*> cases[] = {
      {"１２．５", "12.5"}, {"－３", "-3"},       {"−０。５", "-0.5"}, {"ー９０", "-90"},
      {"＋１ｅ３", "+1e3"}, {"　４５　", " 45 "}, {"4５.0", "45.0"},   {"年齢", "年齢"},
  };
  for (const auto& [typed, ascii] : cases) EXPECT_EQ(ascii, ToAsciiNumberText(typed)) << typed;
}

// The commit replaces the full-width text in the box with its ASCII form. Rh is rederived as 90 -
// T + K - V with the defaults K 130 and V 80.
TEST(TypedNumber, ATypedFullWidthAngleCalculates) {
  Window w;
  w.controller.OnFieldEdited(Field::T, "４５");
  w.controller.OnFieldCommitted(Field::T);
  EXPECT_EQ("45", w.Text(Field::T));
  EXPECT_EQ("95", w.Text(Field::Rh));  // 90 - 45 - 80 + 130
}

}  // namespace
}  // namespace lumbatec
