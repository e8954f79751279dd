/*
 * Checks the strength model: an age factor polynomial kept within 0 and 1, the upper tail of the
 * standard normal, and a holding-time curve capped at 20. It also checks CalcCapacity, which turns
 * joint moments into the share of people who cope (MomP), the demand in %MVC (MomMVC) and the
 * holding time (MomTTM) per joint and in total. WithMoments reruns CalcCapacity on the evaluated
 * default posture with altered moments, so each rule can be tested alone. Totals take the worst
 * joint. Knees and ankles are left out when sitting, and the low back when a back rest carries the
 * trunk.
 */
#include "model/capacity.h"

#include "model_test_support.h"

namespace lumbatec {
namespace {

TEST(Capacity, AgeFactorFollowsThePolynomialWithinZeroAndOne) {
  const double a = 20;
  // The men's polynomial (sex 1) at age 20 is written out and compared with the function.
  ExpectNear(4.94923e-9 * std::pow(a, 5) - 1.30699e-6 * std::pow(a, 4) +
                 1.293874e-4 * std::pow(a, 3) - 0.006173295 * a * a + 0.1352603 * a -
                 0.08567644,
             CalcAgeFactor(1, 20));
  EXPECT_LT(CalcAgeFactor(1, 20), 1);
  // Every half year from 0 to 120, for both sexes, the factor stays within 0 and 1.
  for (double age = 0; age <= 120; age += 0.5) {
    for (double sex : {1.0, 2.0}) {
      const double f = CalcAgeFactor(sex, age);
      EXPECT_GE(f, 0);
      EXPECT_LE(f, 1);
    }
  }
  EXPECT_EQ(0, CalcAgeFactor(1, 0));  // the men's polynomial is negative at 0
}

TEST(Capacity, UpperTailOfTheStandardNormal) {
  // The tail is exactly 0 and 1 beyond ±10.5, and symmetric to within 1e-15 elsewhere.
  EXPECT_EQ(0.5, UpperTail(0));
  EXPECT_EQ(0, UpperTail(10.5));
  EXPECT_EQ(1, UpperTail(-10.5));
  EXPECT_NEAR(0.158655254, UpperTail(1), 2e-7);
  EXPECT_NEAR(0.977249868, UpperTail(-2), 2e-7);
  for (double z : {0.3, 1.7, 4.0}) EXPECT_NEAR(1, UpperTail(z) + UpperTail(-z), 1e-15);
}

TEST(Capacity, HoldingTime) {
  // The curve is capped at 20: just below 16 and at 16 the result is 20.
  EXPECT_EQ(20, HoldingTime(15.99));
  EXPECT_EQ(20, HoldingTime(16));  // the curve exceeds 20 just above 16
  ExpectNear(16.1819 / 84.8024 + 130.589 / 101.35628 - 1.3948, HoldingTime(100));
}

// Capacity of the default posture with one joint moment replaced.
Capacity WithMoments(const ModelState& m, const JointValues& moments) {
  // The head moment goes in as its own argument as well as within the joint values.
  return CalcCapacity(m.working, m.posture.TrunkOffset, m.contacts.BackRestActive,
                      moments.Head, moments);
}

TEST(Capacity, ADemandEqualToTheMeanMaximumIsHalfAcceptedAtFullStrength) {
  const ModelState m = Evaluate(InputForm{});
  JointValues moments = m.moments;
  // A demand equal to the mean strength lets half cope at 100 %MVC.
  moments.Hip = m.capacity.StrengthMean.Hip;
  const Capacity c = WithMoments(m, moments);
  EXPECT_EQ(0.5, c.MomP.Hip);
  EXPECT_EQ(100, c.MomMVC.Hip);
  ExpectNear(HoldingTime(100), c.MomTTM.Hip);
}

TEST(Capacity, FarAboveTheMeanNobodyCopes) {
  const ModelState m = Evaluate(InputForm{});
  JointValues moments = m.moments;
  // Eleven standard deviations above the mean, the tail is 0. A tiny knee moment of 1e-6 reaches
  // the holding-time cap of 20.
  moments.Hip = m.capacity.StrengthMean.Hip + 11 * m.capacity.StrengthSD.Hip;
  moments.Knee = 1e-6;
  const Capacity c = WithMoments(m, moments);
  EXPECT_EQ(0, c.MomP.Hip);
  EXPECT_EQ(100, c.MomMVC.Hip);
  EXPECT_EQ(20, c.MomTTM.Knee);
}

TEST(Capacity, ANegativeAnkleMomentIsAlwaysBorne) {
  const ModelState m = Evaluate(InputForm{});
  JointValues moments = m.moments;
  // A negative ankle moment gets no strength, yet everyone copes: 0 %MVC and a holding time of 20.
  moments.Ankle = -30;
  const Capacity c = WithMoments(m, moments);
  EXPECT_EQ(0, c.StrengthMean.Ankle);
  EXPECT_EQ(1, c.MomP.Ankle);
  EXPECT_EQ(0, c.MomMVC.Ankle);
  EXPECT_EQ(20, c.MomTTM.Ankle);
}

// From about 95 for men (and 100 for women) the age factor is 0 and so is every strength:
// nobody copes, so every demand is 100 %MVC and cannot be held for long.
TEST(Capacity, WithoutStrengthEveryDemandIsTheFullStrength) {
  for (bool male : {true, false}) {
    InputForm form;
    form.male = male;
    form.Text(Field::Age) = "100";
    const ModelState m = Evaluate(form);
    // With an age factor of 0, every joint and the total must show 0, 100 and HoldingTime(100).
    ASSERT_EQ(0, m.capacity.MAgf);
    const JointValues& p = m.capacity.MomP;
    const JointValues& v = m.capacity.MomMVC;
    const JointValues& t = m.capacity.MomTTM;
    for (auto joint : {&JointValues::Elbow, &JointValues::Shoulder, &JointValues::L5S1,
                       &JointValues::Hip, &JointValues::Knee, &JointValues::Ankle,
                       &JointValues::Head, &JointValues::Total}) {
      EXPECT_EQ(0, p.*joint);
      EXPECT_EQ(100, v.*joint);
      EXPECT_EQ(HoldingTime(100), t.*joint);
    }
  }
}

TEST(Capacity, WithoutStrengthANegativeAnkleMomentIsStillBorne) {
  InputForm form;
  form.Text(Field::Age) = "100";
  const ModelState m = Evaluate(form);
  JointValues moments = m.moments;
  moments.Ankle = -5;
  const Capacity c = WithMoments(m, moments);
  EXPECT_EQ(1, c.MomP.Ankle);
  EXPECT_EQ(0, c.MomMVC.Ankle);
  EXPECT_EQ(20, c.MomTTM.Ankle);
  EXPECT_EQ(100, c.MomMVC.Knee);
}

TEST(Capacity, TotalsTakeTheWorstJoint) {
  const ModelState m = Evaluate(InputForm{});
  const Capacity& c = m.capacity;
  // MomP and MomTTM totals take the minimum over the seven joints; MomMVC takes the maximum.
  EXPECT_EQ(std::min({c.MomP.Elbow, c.MomP.Shoulder, c.MomP.L5S1, c.MomP.Hip, c.MomP.Head,
                      c.MomP.Knee, c.MomP.Ankle}),
            c.MomP.Total);
  EXPECT_EQ(std::max({c.MomMVC.Elbow, c.MomMVC.Shoulder, c.MomMVC.L5S1, c.MomMVC.Hip,
                      c.MomMVC.Head, c.MomMVC.Knee, c.MomMVC.Ankle}),
            c.MomMVC.Total);
  EXPECT_EQ(std::min({c.MomTTM.Elbow, c.MomTTM.Shoulder, c.MomTTM.L5S1, c.MomTTM.Hip,
                      c.MomTTM.Head, c.MomTTM.Knee, c.MomTTM.Ankle}),
            c.MomTTM.Total);
}

TEST(Capacity, SittingKneesAndAnklesAreNotJudged) {
  InputForm form;
  // Seated at knee angle 90, knee and ankle values are 0, and totals use only the other five
  // joints.
  form.standing = false;
  form.Text(Field::K) = "90";
  form.Text(Field::V) = "90";
  const ModelState m = Evaluate(form);
  const Capacity& c = m.capacity;
  EXPECT_EQ(0, c.MomMVC.Knee);
  EXPECT_EQ(0, c.MomTTM.Ankle);
  EXPECT_EQ(std::min({c.MomP.Elbow, c.MomP.Shoulder, c.MomP.L5S1, c.MomP.Hip, c.MomP.Head}),
            c.MomP.Total);
}

TEST(Capacity, AnActiveBackRestTakesTheLowBackOutOfTheStrengthTotal) {
  const ModelState m = Evaluate(LeaningOnTheBackRest());
  ASSERT_EQ(1, m.contacts.BackRestActive);
  const Capacity& c = m.capacity;
  // With the back rest active, the MomMVC total leaves out L5S1 and Hip, while the MomTTM total
  // still includes them.
  EXPECT_EQ(std::max({c.MomMVC.Elbow, c.MomMVC.Shoulder, c.MomMVC.Head}), c.MomMVC.Total);
  EXPECT_EQ(std::min({c.MomTTM.Elbow, c.MomTTM.Shoulder, c.MomTTM.L5S1, c.MomTTM.Hip,
                      c.MomTTM.Head}),
            c.MomTTM.Total);
}

TEST(Capacity, OneHandCaseJudgesEachArm) {
  InputForm form;
  // With the second ground point at index 1, the mean elbow strength is 0. The elbow and shoulder
  // values combine the ElbowL/ElbowG and ShoulderL/ShoulderG sides.
  form.cmbGP2.index = 1;
  const ModelState m = Evaluate(form);
  const Capacity& c = m.capacity;
  EXPECT_EQ(0, c.StrengthMean.Elbow);
  EXPECT_EQ(std::min(c.MomP.ElbowL, c.MomP.ElbowG), c.MomP.Elbow);
  EXPECT_EQ(std::max(c.MomMVC.ShoulderL, c.MomMVC.ShoulderG), c.MomMVC.Shoulder);
  EXPECT_EQ(std::min(c.MomTTM.ElbowL, c.MomTTM.ElbowG), c.MomTTM.Elbow);
}

TEST(Capacity, NeckStrengthForWomenIsSixTenthsWithoutSexScale) {
  InputForm form;
  form.male = false;
  const ModelState m = Evaluate(form);
  ASSERT_GE(m.loads.MomHead, 0);
  // The mean and SD are the constants divided by 0.911, times 0.6 and the age factor, with no sex
  // scale.
  ExpectNear(25.9 / 0.911 * 0.6 * m.capacity.MAgf, m.capacity.StrengthMean.Head);
  ExpectNear(13.4 / 0.911 * 0.6 * m.capacity.MAgf, m.capacity.StrengthSD.Head);
}

}  // namespace
}  // namespace lumbatec
