/*
 * Evaluates input forms through the whole model and compares the joint moments it reports with
 * values rebuilt from the posture and segment fields of the same state. Each case edits the
 * default form and runs Evaluate. The cases check that the chained L5/S1 moment matches the direct
 * one and that rounding noise around an exact zero gives +0. They also cover hanging arms, how
 * one-hand supports split the arms, kneeling, and how the total counts each side.
 */
#include "model/moments.h"

#include "model/number_text.h"
#include "model/same_bits.h"
#include "model_test_support.h"

namespace lumbatec {
namespace {

// For trunk angles 0, 40 and 90 degrees, the moment from the joint chain must equal loads.ML5S1 to
// a relative 1e-9.
TEST(Moments, TheArmChainAndTheDirectMomentAboutL5S1Agree) {
  for (const char* t : {"0", "40", "90"}) {
    InputForm form;
    form.Text(Field::T) = t;
    const ModelState m = Evaluate(form);
    EXPECT_NEAR(m.loads.ML5S1, m.moments.L5S1, 1e-9 * std::abs(m.loads.ML5S1)) << t;
  }
}

// Postures where the construction makes a joint moment exactly 0 and the chain gives
// rounding noise of ±1e-14 instead: the moment is +0 and its strength row the one of a
// forward moment, so acceptance and %MVC do not follow the noise's sign.
TEST(Moments, RoundingNoiseAroundAnExactZeroIsPositiveZero) {
  struct Case {
    const char* name;
    void (*setUp)(InputForm&);
    // A pointer to a JointValues member picks the joint each case checks, so one loop serves the
    // ankle and L5/S1 cases.
    double JointValues::*joint;
    double cv;  // of the forward row, men
  };
  const Case cases[] = {
      {"one hand on a support, noise below 0 at the ankle",
       [](InputForm& f) {
         f.cmbGP2.index = 1;
         f.Text(Field::Lw) = "15";
       },
       &JointValues::Ankle, 0.3307},
      {"one hand on a support, noise above 0 at the ankle",
       [](InputForm& f) {
         f.cmbGP2.index = 1;
         f.Text(Field::Lw) = "10";
         f.Text(Field::T) = "30";
       },
       &JointValues::Ankle, 0.3307},
      {"sitting against the back rest, noise below 0 at L5/S1",
       [](InputForm& f) {
         f.standing = false;
         f.chkBackRest.checked = true;
         f.Text(Field::Lw) = "0";
         f.Text(Field::T) = "-15";
         f.Text(Field::K) = "90";
         f.Text(Field::Rh) = "115";
       },
       &JointValues::L5S1, 0.3152},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputForm form;
    c.setUp(form);
    const ModelState m = Evaluate(form);
    // SameBits tells +0 from -0, which EXPECT_EQ cannot, so a moment of -0 fails here.
    EXPECT_TRUE(SameBits(0.0, m.moments.*c.joint)) << m.moments.*c.joint;
    EXPECT_TRUE(SameBits(0.0, m.working.results.Mom.*c.joint));
    // A zero moment must give the strength value of the forward row, UpperTail(-1 / cv). A -0 that
    // took the backward row's cv would fail.
    ExpectNear(UpperTail(-1 / c.cv), m.capacity.MomP.*c.joint);
    EXPECT_EQ(0, m.capacity.MomMVC.*c.joint);
  }
}

TEST(Moments, HangingArmsWithoutLoadCarryNoElbowOrShoulderMoment) {
  InputForm form;
  form.Text(Field::Lw) = "0";
  ModelState first = Evaluate(form);
  // The load is set straight below the shoulder at full arm length, so the arm hangs vertically.
  // Ld is measured from the hip's x, and both boxes take centimetres, hence the subtraction and
  // the factor 100.
  const double reach = first.segments.UpperArmLen + first.segments.ForearmGrip;
  const Point s = first.posture.ShoulderPoint;
  form.Text(Field::Ld) = FormatSignificant15((s.x - first.posture.HipPoint.x) * 100);
  form.Text(Field::Lh) = FormatSignificant15((s.y - reach) * 100);
  const ModelState m = Evaluate(form);
  // With no load and a vertical arm, each segment's centre of mass lies straight below its joint,
  // so every moment arm is 0.
  EXPECT_NEAR(0, m.moments.Elbow, 1e-9);
  EXPECT_NEAR(0, m.moments.Shoulder, 1e-9);
}

// Moment of the forearm's weight about the elbow.
double ForearmMoment(const ModelState& m) {
  // 9.8 is g in m/s², and the x offset from the elbow is the horizontal moment arm.
  return (m.posture.CmForearm.x - m.posture.ElbowPoint.x) * m.segments.MassForearmHand * 9.8;
}

TEST(Moments, OneHandOnASupportSplitsTheArms) {
  InputForm form;
  form.cmbGP2.index = 3;  // one elbow: the support acts at the elbow itself
  const ModelState elbow = Evaluate(form);
  // With the support at the elbow, the supported arm carries only its own forearm.
  ExpectNear(ForearmMoment(elbow), elbow.moments.ElbowG);

  const Posture& p = elbow.posture;
  // The case leaves Lw unset, so this assumes the default form's load of 20 kg.
  const double lw = 20 * 9.8;
  const double wholeLoad = (p.LoadPoint.x - p.ElbowPoint.x) * lw;
  // The free arm carries the whole load plus its forearm, and the reported elbow moment is the
  // mean of both arms.
  ExpectNear(ForearmMoment(elbow) + wholeLoad, elbow.moments.ElbowL);
  ExpectNear((elbow.moments.ElbowL + elbow.moments.ElbowG) / 2, elbow.moments.Elbow);

  const ModelState none = Evaluate(InputForm{});
  // Without a support each arm carries half the load, and the split fields stay 0.
  ExpectNear(ForearmMoment(none) + wholeLoad / 2, none.moments.Elbow);
  EXPECT_EQ(0, none.moments.ElbowL);
  EXPECT_EQ(0, none.moments.ShoulderG);
}

TEST(Moments, KneelingLeavesTheAnkleUnloaded) {
  InputForm form;
  // cmbGP1 index 1 puts contact 1 at the knee.
  form.cmbGP1.index = 1;
  EXPECT_EQ(0, Evaluate(form).moments.Ankle);
}

TEST(Moments, SittingLeavesKneesAndAnklesOutOfTheTotal) {
  InputForm form;
  form.standing = false;
  const ModelState m = Evaluate(form);
  const JointValues& j = m.moments;
  // The total is a sum of absolute moments, with the paired joints counted twice and L5/S1 and the
  // head once. The knee moment is nonzero, yet sitting keeps it out of the sum.
  ExpectNear(2 * std::abs(j.Elbow) + 2 * std::abs(j.Shoulder) + std::abs(j.L5S1) +
                 2 * std::abs(j.Hip) + std::abs(j.Head),
             j.Total);
  EXPECT_NE(0, j.Knee);
}

TEST(Moments, StandingTotalCountsBothSides) {
  const ModelState m = Evaluate(InputForm{});
  const JointValues& j = m.moments;
  ExpectNear(2 * std::abs(j.Elbow) + 2 * std::abs(j.Shoulder) + std::abs(j.L5S1) +
                 2 * std::abs(j.Hip) + std::abs(j.Head) + 2 * std::abs(j.Knee) +
                 2 * std::abs(j.Ankle),
             j.Total);
  // The head moment is taken over unchanged from loads.MomHead.
  EXPECT_EQ(m.loads.MomHead, j.Head);
}

}  // namespace
}  // namespace lumbatec
