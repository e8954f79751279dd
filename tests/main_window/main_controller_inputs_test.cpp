/*
 * Tests the main controller's handling of the input form through the shared Window fixture. Each
 * test starts from a window with default inputs, types into boxes through Text, calls one handler,
 * and checks the boxes, the form flags, the working parameter set and the results it leaves.
 * Several expectations rest on the defaults the tests themselves reveal: T 40, K 130, V 80, Rh
 * 100, La 0, Ht 170, Bw 60, male and standing. Rh is kept equal to 90 - T + K - V, so the default
 * gives 90 - 40 + 130 - 80 = 100.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "main_window_fixture.h"
#include "model/number_text.h"

namespace lumbatec {
namespace {

// The failed read must not replace model.previous, and the limit label falls back to bare "Fmlim".
// Unlike a committed box, the recalculate command also clears the friction result and shows a
// warning dialog.
TEST(Recalculate, AnInvalidFieldIsReportedFocusedAndClearsEveryResult) {
  Window w;
  const ParameterSet previous = w.s.model.previous;
  w.Text(Field::Nk) = "";
  w.controller.OnRecalculate();
  ASSERT_EQ(1u, w.view.messages.size());
  EXPECT_EQ("頸前傾角設定エラー", w.view.messages[0].title);
  EXPECT_EQ("正しい数値を入力してください！", w.view.messages[0].text);
  EXPECT_EQ(MessageIcon::Warning, w.view.messages[0].icon);
  EXPECT_EQ(Field::Nk, w.view.focus.back());
  EXPECT_EQ("", w.s.results.txtRst);
  EXPECT_FALSE(w.s.results.force.has_value());
  EXPECT_FALSE(w.s.results.friction.has_value());
  EXPECT_EQ("Fmlim", w.s.form.lblFmLim);
  EXPECT_EQ(previous.T, w.s.model.previous.T);
}

TEST(Recalculate, ValidInputsPresentAndRefreshTheLimit) {
  Window w;
  w.controller.OnRecalculate();
  EXPECT_TRUE(w.view.messages.empty());
  EXPECT_NE("", w.s.results.txtRst);
  EXPECT_TRUE(w.s.results.figure.has_value());
  // find returning 0 means the label starts with "Fmlim = ", that is, a value follows.
  EXPECT_EQ(0u, w.s.form.lblFmLim.find("Fmlim = "));
  EXPECT_GT(w.s.model.FmLim, 0);
}

// A committed Rh is not kept as typed: it is rederived as 90 - 40 + 130 - 80 = 100 from the other
// angles.
TEST(RecalculateFromInputs, RederivesTheLumbarAngle) {
  Window w;
  w.Text(Field::Rh) = "120";
  w.controller.OnFieldCommitted(Field::Rh);
  EXPECT_EQ("100", w.Text(Field::Rh));
}

// A failed commit clears the text and moments silently but keeps the friction result. The
// recalculate command in the test above clears friction as well.
TEST(RecalculateFromInputs, FailureKeepsTheFrictionBar) {
  Window w;
  w.Text(Field::Lw) = "x";
  w.controller.OnFieldCommitted(Field::Lw);
  EXPECT_TRUE(w.view.messages.empty());
  EXPECT_EQ("", w.s.results.txtRst);
  EXPECT_FALSE(w.s.results.moments.has_value());
  EXPECT_TRUE(w.s.results.friction.has_value());
}

// With UiReady false, each handler must leave the defaults (male, standing, T 40, La 0) untouched.
TEST(UiReady, HandlersDoNothingWhileTheProgramSetsControls) {
  Window w;
  w.s.UiReady = false;
  w.controller.OnSexChosen(false);
  w.controller.OnSitChosen();
  w.controller.OnSpin(Field::T, SpinDirection::Up);
  w.controller.OnForceKind(ForceKind::Pull);
  EXPECT_TRUE(w.s.form.male);
  EXPECT_TRUE(w.s.form.standing);
  EXPECT_EQ("40", w.Text(Field::T));
  EXPECT_EQ("0", w.Text(Field::La));
}

// Sitting cuts the second-contact list to 6 entries. Both indices go back to 0, since index 6
// would be out of range, balance is unchecked, the back rest is enabled and Stnd becomes 2.
// Standing restores 8 entries and disables the back rest again.
TEST(Interlocks, SittingOffersSixContactsAndDropsKneelingAndBalance) {
  Window w;
  w.s.form.cmbGP2.index = 6;
  w.s.form.cmbGP1.index = 1;
  w.controller.OnSitChosen();
  EXPECT_EQ(6u, w.s.form.cmbGP2.entries.size());
  EXPECT_EQ(0, w.s.form.cmbGP2.index);
  EXPECT_EQ(0, w.s.form.cmbGP1.index);
  EXPECT_FALSE(w.s.form.chkBalance.checked);
  EXPECT_TRUE(w.s.form.chkBackRest.enabled);
  EXPECT_EQ(2, w.s.model.working.Stnd);
  w.controller.OnStandChosen();
  EXPECT_EQ(8u, w.s.form.cmbGP2.entries.size());
  EXPECT_FALSE(w.s.form.chkBackRest.enabled);
}

// First contact 1 is not kept while sitting: choosing it switches to standing, disables and
// unchecks the back rest and restores 8 second contacts.
TEST(Interlocks, KneelingWhileSittingStandsUp) {
  Window w;
  w.controller.OnSitChosen();
  w.controller.OnBackRestClicked(true);
  w.controller.OnFirstContactChosen(1);
  EXPECT_TRUE(w.s.form.standing);
  EXPECT_FALSE(w.s.form.chkBackRest.enabled);
  EXPECT_FALSE(w.s.form.chkBackRest.checked);
  EXPECT_EQ(8u, w.s.form.cmbGP2.entries.size());
  EXPECT_EQ(1, w.s.model.working.GPoint1);
}

TEST(Interlocks, TheBackRestResetsBothContacts) {
  Window w;
  w.controller.OnSitChosen();
  w.controller.OnSecondContactChosen(1);
  EXPECT_FALSE(w.s.form.chkBalance.checked);
  w.controller.OnBackRestClicked(true);
  EXPECT_EQ(0, w.s.form.cmbGP2.index);
  EXPECT_EQ(0, w.s.form.cmbGP1.index);
}

// Choosing second contact 7 while the first contact is 1 resets the first contact to 0, both on
// the form and in the working set.
TEST(Interlocks, KneesAsSecondContactStandAndFreeTheFirst) {
  Window w;
  w.controller.OnFirstContactChosen(1);
  w.controller.OnSecondContactChosen(7);
  EXPECT_EQ(0, w.s.form.cmbGP1.index);
  EXPECT_EQ(7, w.s.model.working.GPoint2);
  EXPECT_EQ(0, w.s.model.working.GPoint1);
}

// Balance needs standing with no second contact, so the click stands the worker up, checks the
// relation box and resets the second contact. The unchanged result text shows that no
// recalculation ran.
TEST(Interlocks, CheckingTheBalanceStandsTheWorkerOnBothFeet) {
  Window w;
  w.controller.OnSitChosen();
  w.controller.OnSecondContactChosen(2);
  w.s.form.chkRelation.checked = false;
  const std::string text = w.s.results.txtRst;
  w.controller.OnBalanceClicked(true);
  EXPECT_TRUE(w.s.form.standing);
  EXPECT_TRUE(w.s.form.chkRelation.checked);
  EXPECT_EQ(0, w.s.form.cmbGP2.index);
  EXPECT_EQ(text, w.s.results.txtRst);  // no recalculation
}

// Each force kind sets La, its label and the working value, and moves focus to La so the angle can
// be adjusted next.
TEST(ForceKind, PresetsTheDirectionAndItsLabel) {
  Window w;
  w.controller.OnForceKind(ForceKind::Pull);
  EXPECT_EQ("90", w.Text(Field::La));
  EXPECT_EQ("(引く)", w.s.form.lblLa);
  EXPECT_EQ(Field::La, w.view.focus.back());
  EXPECT_EQ(90, w.s.model.working.La);
  w.controller.OnForceKind(ForceKind::Push);
  EXPECT_EQ("-90", w.Text(Field::La));
  EXPECT_EQ("(押す)", w.s.form.lblLa);
}

// A spin lands on whole numbers: 97.5 up gives 98 and 15.5 down gives 15. Spinning up stops at
// 100, even though a typed age up to 150 passes the range check.
TEST(Spin, StepsWholeNumbersWithinTheRange) {
  Window w;
  w.Text(Field::Age) = "97.5";
  w.controller.OnSpin(Field::Age, SpinDirection::Up);
  EXPECT_EQ("98", w.Text(Field::Age));
  w.Text(Field::Age) = "100";
  w.controller.OnSpin(Field::Age, SpinDirection::Up);
  EXPECT_EQ("100", w.Text(Field::Age));
  w.Text(Field::Age) = "15.5";
  w.controller.OnSpin(Field::Age, SpinDirection::Down);
  EXPECT_EQ("15", w.Text(Field::Age));
  EXPECT_EQ(Field::Age, w.view.focus.back());
}

// An empty Bw during a spin clears the results without a dialog, as a failed commit does.
TEST(Spin, AnEmptyFieldClearsTheResultsWithoutAMessage) {
  Window w;
  w.Text(Field::Bw) = "";
  w.controller.OnSpin(Field::T, SpinDirection::Up);
  EXPECT_TRUE(w.view.messages.empty());
  EXPECT_EQ("", w.s.results.txtRst);
}

// The label follows the sign of the new La: 0 up gives 1 (引き), 1 down gives 0 (保持), and 0 down
// gives -1 (押し).
TEST(Spin, TheLoadDirectionNamesItsKind) {
  Window w;
  const struct {
    const char* from;
    SpinDirection direction;
    const char* label;
  } cases[] = {{"0", SpinDirection::Up, "(引き)"},
               {"1", SpinDirection::Down, "(保持)"},
               {"0", SpinDirection::Down, "(押し)"}};
  for (const auto& c : cases) {
    w.Text(Field::La) = c.from;
    w.controller.OnSpin(Field::La, c.direction);
    EXPECT_EQ(c.label, w.s.form.lblLa) << c.from;
  }
}

// Only V moves, from 80 to 79, so Rh = 90 - 40 + 130 - 79 = 101 while T and K stay put.
TEST(Spin, LumbarAngleMovesTheAnkle) {
  Window w;
  w.controller.OnSpin(Field::Rh, SpinDirection::Up);
  EXPECT_EQ("101", w.Text(Field::Rh));
  EXPECT_EQ("79", w.Text(Field::V));
  EXPECT_EQ("40", w.Text(Field::T));
  EXPECT_EQ("130", w.Text(Field::K));
}

// Issue 10: the trunk's balance correction shows the load position with the display
// rounding even without the linkage, so the next click reads what the box shows.
TEST(Spin, TrunkWithBalanceAloneShowsTheLoadPositionRounded) {
  // With the relation box unchecked, the balance correction alone still rewrites Ld and Lh,
  // rounded for display: 50.04 shows as "50" and 70.06 as "70.1".
  Window w;
  w.s.form.chkRelation.checked = false;
  w.Text(Field::Ld) = "50.04";
  w.Text(Field::Lh) = "70.06";
  w.controller.RecalculateFromInputs();
  w.controller.OnSpin(Field::T, SpinDirection::Up);
  EXPECT_EQ("41", w.Text(Field::T));
  EXPECT_EQ("50", w.Text(Field::Ld));
  EXPECT_EQ("70.1", w.Text(Field::Lh));
}

// With balance off, the offset from shoulder to load is preserved across the T step. Rh follows as
// 90 - 41 + 130 - 80 = 99.
TEST(Spin, TrunkKeepsTheLoadInTheHands) {
  Window w;
  w.s.form.chkBalance.checked = false;
  const Posture before = w.s.model.posture;
  w.controller.OnSpin(Field::T, SpinDirection::Up);
  const Posture& after = w.s.model.posture;
  const ParameterSet& set = w.s.model.working;
  EXPECT_NEAR(after.ShoulderPoint.x + before.LoadPoint.x - before.ShoulderPoint.x,
              after.LoadPoint.x, 1e-12);
  EXPECT_NEAR(after.ShoulderPoint.y + before.LoadPoint.y - before.ShoulderPoint.y, set.Lh, 1e-12);
  EXPECT_EQ(FormatLengthCm(set.Ld), w.Text(Field::Ld));
  EXPECT_DOUBLE_EQ(90 - 41 + 130 - 80, set.Rh);
}

// One step on Lh is 0.01 in set units. It raises cos T by 0.01 / l, where l is the hip-to-shoulder
// distance, which lowers T below 40. Ld then shifts by l times the change in sin T.
TEST(Spin, RaisingTheLoadStraightensTheTrunk) {
  Window w;
  w.s.form.chkBalance.checked = false;
  const Posture before = w.s.model.posture;
  const double l = Distance(before.HipPoint, before.ShoulderPoint);
  w.controller.OnSpin(Field::Lh, SpinDirection::Up);
  const ParameterSet& set = w.s.model.working;
  EXPECT_NEAR(CosDeg(40) + 0.01 / l, CosDeg(set.T), 1e-12);
  EXPECT_LT(set.T, 40);
  EXPECT_NEAR(before.LoadPoint.x - before.HipPoint.x + l * (SinDeg(set.T) - SinDeg(40)), set.Ld,
              1e-12);
}

// At Lh 249 one more step would push cos T above 1, so T stops at 0, upright.
TEST(Spin, RaisingTheLoadBeyondTheTrunkStandsUpright) {
  Window w;
  w.s.form.chkBalance.checked = false;
  w.Text(Field::Lh) = "249";
  w.controller.OnSpin(Field::Lh, SpinDirection::Up);
  EXPECT_EQ(0, w.s.model.working.T);
}

// Bw follows the square of Ht: 60 × (1.71 / 1.70)² ≈ 60.71. The limit label is refreshed
// afterwards.
TEST(Spin, HeightScalesTheWeightWithItsSquare) {
  Window w;
  w.s.form.chkBalance.checked = false;
  w.controller.OnSpin(Field::Ht, SpinDirection::Up);
  EXPECT_EQ(FormatTenth(60 * (1.71 / 1.70) * (1.71 / 1.70)), w.Text(Field::Bw));
  EXPECT_EQ("171", w.Text(Field::Ht));
  EXPECT_EQ(0u, w.s.form.lblFmLim.find("Fmlim = "));
}

// With balance on by default, changing Lw moves both V and K. The hip height, shank · sin V +
// thigh · sin(K − V), stays the same, ACGx moves by less than 0.002, and Rh is rederived.
TEST(Spin, BalanceKeepsTheHipHeightWhenTheKneeIsBent) {
  Window w;
  const double acgx = w.s.model.working.results.ACGx;
  const SegmentTable seg = w.s.model.segments;
  const double hip = seg.ShankLen * SinDeg(80) + seg.ThighLen * SinDeg(130 - 80);
  w.controller.OnSpin(Field::Lw, SpinDirection::Up);
  const ParameterSet& set = w.s.model.working;
  EXPECT_NE(80, set.V);
  EXPECT_NE(130, set.K);
  EXPECT_NEAR(hip, seg.ShankLen * SinDeg(set.V) + seg.ThighLen * SinDeg(set.K - set.V), 1e-12);
  EXPECT_LT(std::abs(set.results.ACGx - acgx), 0.002);
  EXPECT_DOUBLE_EQ(90 - set.T + set.K - set.V, set.Rh);
  EXPECT_EQ(FormatAngle(set.V), w.Text(Field::V));
}

// With K at 180 the knee stays straight and only V absorbs the balance correction.
TEST(Spin, BalanceWithAStraightKneeMovesOnlyTheAnkle) {
  Window w;
  w.Text(Field::K) = "180";
  w.controller.OnFieldCommitted(Field::K);
  w.controller.OnSpin(Field::Lw, SpinDirection::Up);
  EXPECT_EQ(180, w.s.model.working.K);
  EXPECT_NE(80, w.s.model.working.V);
}

// Lmax enters only the limit: FmLim rises while Fc and the L5S1 moment stay exactly equal.
TEST(Spin, BackStrengthChangesOnlyTheLimit) {
  Window w;
  w.controller.OnRecalculate();
  const Results before = w.s.model.working.results;
  const double fmLim = w.s.model.FmLim;
  w.controller.OnSpin(Field::Lmax, SpinDirection::Up);
  EXPECT_GT(w.s.model.FmLim, fmLim);
  EXPECT_EQ(before.Fc, w.s.model.working.results.Fc);
  EXPECT_EQ(before.Mom.L5S1, w.s.model.working.results.Mom.L5S1);
}

// The standing template sets the whole posture and the load position but keeps the typed load
// weight.
TEST(Templates, StandingUprightKeepsTheLoadWeight) {
  Window w;
  w.Text(Field::Lw) = "12";
  w.controller.OnTemplate(Template::Standing);
  EXPECT_EQ("20", w.Text(Field::Ld));
  EXPECT_EQ("80", w.Text(Field::Lh));
  EXPECT_EQ("0", w.Text(Field::T));
  EXPECT_EQ("180", w.Text(Field::Rh));
  EXPECT_EQ("180", w.Text(Field::K));
  EXPECT_EQ("90", w.Text(Field::V));
  EXPECT_EQ("12", w.Text(Field::Lw));
}

TEST(Templates, SittingEnablesAnUncheckedBackRest) {
  Window w;
  w.controller.OnTemplate(Template::Sitting);
  EXPECT_FALSE(w.s.form.standing);
  EXPECT_TRUE(w.s.form.chkBackRest.enabled);
  EXPECT_FALSE(w.s.form.chkBackRest.checked);
  EXPECT_EQ(6u, w.s.form.cmbGP2.entries.size());
}

// A body template changes sex, height and weight only; age and posture keep their values.
TEST(Templates, ABodyTemplateKeepsAgeAndPosture) {
  Window w;
  w.Text(Field::Age) = "44";
  w.controller.OnTemplate(Template::Female5);
  EXPECT_FALSE(w.s.form.male);
  EXPECT_EQ("146", w.Text(Field::Ht));
  EXPECT_EQ("39.8", w.Text(Field::Bw));
  EXPECT_EQ("44", w.Text(Field::Age));
  EXPECT_EQ("40", w.Text(Field::T));
}

// Selector indices are 0-based and settings 1-based: index 1 gives criterion 2, and graph index 2
// gives graph 3. The expected FcLim works out to (7.8 − 2.76) × 1000 = 5040.
TEST(Selectors, CriterionAndGraphSetTheSettingsAndRecalculate) {
  Window w;
  w.controller.OnCriterionChosen(1);
  EXPECT_EQ(2, w.s.settings.CompressionCriterion);
  EXPECT_EQ(2, w.s.model.CompressionCriterion);
  EXPECT_NEAR((7.8 - 0.092 * 30) * 1000, w.s.model.working.results.FcLim, 1e-9);
  w.controller.OnGraphChosen(2);
  EXPECT_EQ(3, w.s.settings.DefaultGraph);
  EXPECT_EQ("20分", w.s.results.moments->lblG2100.caption);
}

}  // namespace
}  // namespace lumbatec
