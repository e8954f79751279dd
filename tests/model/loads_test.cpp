/*
 * Checks low-back and neck loads of an evaluated posture against formulas written out in each
 * test. These cover the compression limit of each criterion, abdominal pressure and its force, and
 * the back and abdominal muscle forces that balance the L5/S1 moment. They also cover a
 * compression reported as no lower than zero, the friction the feet need, the neck moment and
 * where load positions are measured from.
 */
#include "model/loads.h"

#include "model/number_text.h"
#include "model_test_support.h"

namespace lumbatec {
namespace {

TEST(Loads, CompressionLimitsOfTheThreeCriteria) {
  ParameterSet s;
  s.Age = 40;
  s.Bw = 70;
  s.Sex = 1;
  // A 40-year-old, 70 kg man: the fixed criterion gives 3400. Jager gives 4120 for men and 3140
  // for women. Genaidy is linear in age, sex and body weight.
  EXPECT_DOUBLE_EQ(3400, CalcFcLim(s, kCriterion34kN));
  EXPECT_NEAR(4120, CalcFcLim(s, kCriterionJager), 1e-9);
  EXPECT_NEAR(-805.18 + 0.74554 * (-13331.2 - 73.7 * 40 - 962.6 + 19344 + 79.8 * 70),
              CalcFcLim(s, kCriterionGenaidy), 1e-9);
  s.Sex = 2;
  EXPECT_NEAR(3140, CalcFcLim(s, kCriterionJager), 1e-9);
  EXPECT_NEAR(-805.18 + 0.74554 * (-13331.2 - 73.7 * 40 - 962.6 * 2 + 19344 + 79.8 * 70),
              CalcFcLim(s, kCriterionGenaidy), 1e-9);
}

TEST(Loads, AStraightBackUsesTheShortestPressureArm) {
  InputForm form;
  form.Text(Field::Rh) = "180";
  const ModelState m = Evaluate(form);
  // A straight back gives D = 0.067. Pressure grows with |ML5S1| to the power 1.8 and is turned
  // into the force Fa by a constant product.
  EXPECT_NEAR(0.067, m.loads.D, 1e-15);
  ExpectNear(0.0001 * 42.64 * std::pow(std::abs(m.loads.ML5S1), 1.8), m.loads.AbdominalPressure);
  ExpectNear(m.loads.AbdominalPressure * 13.5951 * 9.8 * 0.0465, m.loads.Fa);
}

TEST(Loads, MuscleForcesBalanceTheNetMoment) {
  const ModelState m = Evaluate(InputForm{});
  const LoadValues& l = m.loads;
  // With the default positive moment, only the back muscle works: Fm = (ML5S1 − D·Fa)/kE.
  ExpectNear((l.ML5S1 - l.D * l.Fa) / kE, l.Fm);
  EXPECT_EQ(0, l.Fmab);
}

TEST(Loads, LeaningBackEmptyHandedLoadsTheAbdominalMuscle) {
  InputForm form;
  // Leaning back 30 empty-handed makes the moment negative, so the abdominal muscle takes -(ML5S1
  // − D·Fa)/kEab instead.
  form.Text(Field::T) = "-30";
  form.Text(Field::Lw) = "0";
  const ModelState m = Evaluate(form);
  ASSERT_LT(m.loads.ML5S1, 0);
  EXPECT_EQ(0, m.loads.Fm);
  ExpectNear(-(m.loads.ML5S1 - m.loads.D * m.loads.Fa) / kEab, m.loads.Fmab);
  EXPECT_GT(m.loads.AbdominalPressure, 0);
}

TEST(Loads, AbdominalPressureStopsAt150) {
  InputForm form;
  // 200 kg at 150 cm drives the formula past 150, and the pressure stops there.
  form.Text(Field::Lw) = "200";
  form.Text(Field::Ld) = "150";
  const ModelState m = Evaluate(form);
  EXPECT_EQ(150, m.loads.AbdominalPressure);
  ExpectNear(150 * 13.5951 * 9.8 * 0.0465, m.loads.Fa);
}

TEST(Loads, ANegativeCompressionIsReportedAsZero) {
  // Upright, the hands pushed straight up over L5/S1 by more than the upper body weighs.
  InputForm form;
  form.Text(Field::T) = "0";
  form.Text(Field::K) = "180";
  form.Text(Field::V) = "90";
  form.Text(Field::Lw) = "100";
  form.Text(Field::La) = "180";
  const ModelState upright = Evaluate(form);
  // A first evaluation finds how far L5/S1 lies ahead of the hip. The load is then placed that
  // distance, in centimetres, so that the push up acts straight over L5/S1.
  const double l5Ahead = upright.posture.L5S1Point.x - upright.posture.HipPoint.x;
  form.Text(Field::Ld) = FormatSignificant15(l5Ahead * 100);
  const ModelState m = Evaluate(form);
  ASSERT_LT(CosDeg(m.posture.Ra) * m.loads.Uw * 9.8 + CosDeg(m.posture.Ra + 180) * 100 * 9.8 -
                m.loads.Fa + m.loads.Fm + m.loads.Fmab,
            0);
  EXPECT_EQ(0, m.loads.Fc);
}

struct FrictionCase {
  const char* lw;
  const char* la;
  const char* bw;
  double frc;
};

TEST(Loads, FrictionTheFeetNeed) {
  // Friction is horizontal over vertical foot force. A 10 kg pull on 60 kg gives 1/6. A pull of 80
  // kg caps at 1. With no vertical force the result is 0.
  const FrictionCase cases[] = {
      {"10", "90", "60", 10.0 / 60},
      {"80", "90", "60", 1},   // pulled harder than the body weighs
      {"0", "0", "60", 0},
      {"-70", "0", "60", 0},   // feet carry no vertical force
  };
  for (const FrictionCase& c : cases) {
    InputForm form;
    form.Text(Field::Lw) = c.lw;
    form.Text(Field::La) = c.la;
    form.Text(Field::Bw) = c.bw;
    EXPECT_NEAR(c.frc, Evaluate(form).loads.Frc, 1e-15) << c.lw;
  }
}

TEST(Loads, AnUprightNeckHasNoMoment) {
  InputForm form;
  form.Text(Field::Nk) = "-40";  // the neck stands straight up over the trunk at 40
  const ModelState m = Evaluate(form);
  EXPECT_NEAR(0, m.loads.MomHead, 1e-12);
  EXPECT_NEAR(0, m.loads.Fmnk, 1e-9);
  // With no moment, the neck compression is just the head and neck weight resolved along the neck.
  ExpectNear((m.segments.MassHead + m.segments.MassNeck) * 9.8 * CosDeg(m.posture.Tu + 15),
             m.loads.Fcnk);
}

TEST(Loads, LoadPositionsAreMeasuredFromL5S1AndTheAnkle) {
  const ModelState m = Evaluate(InputForm{});
  // Ld1 is measured from L5/S1. Ld2 equals the load's x, so the ankle is the origin. LoadRise is
  // 0.7 minus the height of L5/S1.
  ExpectNear(m.posture.LoadPoint.x - m.posture.L5S1Point.x, m.loads.Ld1);
  EXPECT_EQ(m.posture.LoadPoint.x, m.loads.Ld2);
  ExpectNear(0.7 - m.posture.L5S1Point.y, m.loads.LoadRise);
}

}  // namespace
}  // namespace lumbatec
