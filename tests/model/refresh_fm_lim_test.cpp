/*
 * Tests RefreshFmLim. It reads the controls into a state, computes the compression limit FmLim and
 * writes its caption. It then recalculates the working set with that limit and leaves every
 * control as it was. On invalid controls it keeps the old limit and reports the field's tag.
 * FmLimOf wraps the read and the refresh to compare limits between forms.
 */
#include "model/refresh_fm_lim.h"

#include "model_test_support.h"

namespace lumbatec {
namespace {

TEST(FmLimCaption, RoundsToWholeNewtonsHalfToEven) {
  // The caption rounds to whole newtons, half to even, and writes kN with trailing zeros dropped.
  // For example, 3474.5 rounds to 3474 and 3475.5 to 3476.
  EXPECT_EQ("Fmlim = 3.47kN", FmLimCaption(3470.2));
  EXPECT_EQ("Fmlim = 3.474kN", FmLimCaption(3474.5));
  EXPECT_EQ("Fmlim = 3.476kN", FmLimCaption(3475.5));
  // 0.4 N rounds to 0.
  EXPECT_EQ("Fmlim = 0kN", FmLimCaption(0.4));
  EXPECT_EQ("Fmlim = 12kN", FmLimCaption(12000));
}

InputForm EditedForm() {
  InputForm form;
  form.male = false;
  form.standing = false;
  form.chkBackRest = {true, true};
  form.Text(Field::T) = "12.5";
  form.Text(Field::Lw) = "7";
  form.Text(Field::Ld) = "33";
  form.cmbGP2.index = 0;
  form.cmbGP1.index = 0;
  return form;
}

TEST(RefreshFmLim, PutsEveryControlBackAndCalculatesTheWorkingSet) {
  InputForm form = EditedForm();
  ModelState m;
  ASSERT_TRUE(ReadInputs(form, m).Valid());
  // A stray Sa shows that the working set is rebuilt from the controls rather than kept.
  m.working.Sa = 11;
  const InputForm before = form;
  const InputCheck check = RefreshFmLim(form, m);
  ASSERT_TRUE(check.Valid());
  EXPECT_EQ(before.text, form.text);
  EXPECT_EQ(before.standing, form.standing);
  EXPECT_TRUE(form.chkBackRest.checked);
  EXPECT_TRUE(form.chkBackRest.enabled);
  EXPECT_EQ(FmLimCaption(m.FmLim), form.lblFmLim);
  // The working set is that of the controls, calculated with the new limit.
  EXPECT_EQ(12.5, m.working.T);
  EXPECT_EQ(m.FmLim, m.working.results.FmLim);
  EXPECT_EQ(12.5, m.previous.T);
  // The unchanged form is rerun with the same limit. An equal compression force shows the working
  // set was computed with the new limit.
  ModelState again = Evaluate(before);
  again.FmLim = m.FmLim;
  RunModel(again);
  EXPECT_EQ(again.working.results.Fc, m.working.results.Fc);
}

// The limit the controls give: the form read into a fresh state, then refreshed.
double FmLimOf(InputForm form) {
  ModelState m;
  ReadInputs(form, m);
  EXPECT_TRUE(RefreshFmLim(form, m).Valid());
  return m.FmLim;
}

TEST(RefreshFmLim, DependsOnTheWorkerNotOnThePosture) {
  InputForm otherPosture = EditedForm();
  // Setting male back to the default leaves only the posture different from the default form.
  otherPosture.male = true;
  const double limit = FmLimOf(InputForm{});
  EXPECT_GT(limit, 0);
  EXPECT_EQ(limit, FmLimOf(otherPosture));

  InputForm stronger;
  // A higher back strength (Lmax) raises the limit.
  stronger.Text(Field::Lmax) = "150";
  EXPECT_GT(FmLimOf(stronger), limit);
}

TEST(RefreshFmLim, WithNoBackStrengthTheInclinedUpperBodyAloneSetsTheLimit) {
  InputForm form;
  // With Lmax at 0 the limit is still positive, but lower than the default's.
  form.Text(Field::Lmax) = "0";
  const double limit = FmLimOf(form);
  EXPECT_GT(limit, 0);
  EXPECT_LT(limit, FmLimOf(InputForm{}));
}

TEST(RefreshFmLim, InvalidControlsKeepTheLimitAndReportTheField) {
  InputForm form;
  form.Text(Field::Age) = "";
  ModelState m;
  m.FmLim = 1234;
  const InputCheck check = RefreshFmLim(form, m);
  EXPECT_EQ("Age", check.tag);
  // The limit keeps its earlier value, and the controls are left as they were, empty Age and the
  // default T of "40" included.
  EXPECT_EQ(1234, m.FmLim);
  EXPECT_EQ("", form.Text(Field::Age));
  EXPECT_EQ("40", form.Text(Field::T));
}

TEST(RefreshFmLim, ExtremeInputsTerminate) {
  InputForm form;
  form.Text(Field::Ht) = "1e300";
  form.Text(Field::Bw) = "1e-300";
  form.Text(Field::Lmax) = "1e300";
  ModelState m;
  ReadInputs(form, m);
  // The return values are ignored; the case passes if both calls return.
  RefreshFmLim(form, m);
  SUCCEED();
}

}  // namespace
}  // namespace lumbatec
