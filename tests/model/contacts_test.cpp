/*
 * Checks how forces on the whole body and trunk are shared between the feet, a hand support and a
 * back rest. LeverShare gives the vertical force a contact takes from a weight by levers about a
 * pivot. The Contacts tests evaluate input forms and compare the free bodies and contact forces
 * with that lever rule. LeaningOnTheBackRest supplies a seated form leaning back.
 */
#include "model/contacts.h"

#include "model_test_support.h"

namespace lumbatec {
namespace {

// The share is -f·(g − p)/(c − p) when the centre g lies beyond the pivot p and no farther than
// the reach r. For example, 100 at 0.2 with the contact at 0.5 gives -40, and with the contact at
// 0.2 but reach to 0.4, a centre at 0.3 gives -150.
TEST(LeverShare, TakesAShareOnlyBetweenPivotAndReach) {
  const struct {
    double f, g, p, c, r, share;
  } cases[] = {
      {100, 0.2, 0, 0.5, 0.5, -40},    // centre between pivot and contact
      {100, 0.6, 0, 0.5, 0.5, 0},      // beyond the contact
      {100, -0.2, 0, 0.5, 0.5, 0},     // on the other side of the pivot
      {100, 0.005, 0, 0.009, 0.009, 0},  // contact within 1 cm of the pivot
      {100, 0.3, 0, 0.2, 0.4, -150},   // reach limit beyond the contact
      {100, 0, 0, 0.5, 0.5, 0},        // centre on the pivot: sign 0
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(c.share, LeverShare(c.f, c.g, c.p, c.c, c.r)) << c.g;
  }
}

InputForm Form() { return InputForm{}; }

TEST(Contacts, APullActsAtTheLoadHeight) {
  InputForm form = Form();
  // An angle of 90 with 10 kg makes a horizontal pull of 10 acting at the load point's height.
  form.Text(Field::La) = "90";
  form.Text(Field::Lw) = "10";
  const ModelState m = Evaluate(form);
  EXPECT_NEAR(m.working.Bw, m.bodies.WholeBody.W, 1e-12);
  ExpectNear(10, m.bodies.WholeBody.H);
  EXPECT_EQ(m.posture.LoadPoint.y, m.bodies.WholeBody.Y);
}

TEST(Contacts, NoLoadMeansNoHorizontalForces) {
  InputForm form = Form();
  form.Text(Field::Lw) = "0";
  // With no load, even a hand on a contact adds no horizontal force.
  form.cmbGP2.index = 2;
  const ModelState m = Evaluate(form);
  EXPECT_EQ(0, m.bodies.WholeBody.H);
  EXPECT_EQ(0, m.bodies.WholeBody.Y);
  EXPECT_EQ(0, m.contacts.F2h);
}

TEST(Contacts, AHandOnASupportInFrontCarriesItsLeverShare) {
  InputForm form = Form();
  form.cmbGP2.index = 1;
  const ModelState m = Evaluate(form);
  const FreeBody& w = m.bodies.WholeBody;
  const Point c2 = m.posture.Contact2Point;
  ASSERT_GT(c2.x, w.X);
  ASSERT_GT(w.X, 0);
  // The hand carries -W·X/x, the lever share about the feet at x = 0.
  ExpectNear(-w.W * w.X / c2.x, m.contacts.F2v);
  EXPECT_LT(m.contacts.F2v, 0);
}

TEST(Contacts, ACentreBehindTheFeetLeavesTheHandUnloaded) {
  InputForm form = Form();
  form.cmbGP2.index = 1;
  // Leaning back empty-handed puts the centre behind the feet, on the far side of the pivot, so
  // the hand takes nothing.
  form.Text(Field::T) = "-20";
  form.Text(Field::Lw) = "0";
  form.Text(Field::V) = "100";
  const ModelState m = Evaluate(form);
  ASSERT_LT(m.bodies.WholeBody.X, 0);
  EXPECT_EQ(0, m.contacts.F2v);
}

TEST(Contacts, SittingWithoutContactOrBackRestCarriesNothing) {
  InputForm form = Form();
  form.standing = false;
  const ModelState m = Evaluate(form);
  const ContactForces& c = m.contacts;
  // All six contact force components are zero.
  for (double v : {c.F1h, c.F1v, c.F2h, c.F2v, c.RestH, c.RestV}) EXPECT_EQ(0, v);
  EXPECT_EQ(0, c.BackRestActive);
}

TEST(Contacts, LeaningBackOntoTheBackRest) {
  const ModelState m = Evaluate(LeaningOnTheBackRest());
  const FreeBody& trunk = m.bodies.TrunkBody;
  ASSERT_LT(trunk.X, m.posture.L5S1Point.x);
  EXPECT_LT(m.contacts.RestV, 0);
  EXPECT_EQ(m.contacts.RestV, m.contacts.F2v);
  EXPECT_EQ(1, m.contacts.BackRestActive);
  const double l5 = m.posture.L5S1Point.x;
  // The rest force is the lever share about L5/S1, and it is also reported as F2v.
  ExpectNear(-trunk.W * (trunk.X - l5) / (m.posture.Contact2Point.x - l5), m.contacts.RestV);
}

TEST(Contacts, LeaningForwardLeavesTheBackRestFree) {
  InputForm form = Form();
  form.standing = false;
  form.chkBackRest.checked = true;
  // With the trunk's centre ahead of L5/S1, the rest would have to pull, so it carries nothing.
  form.Text(Field::T) = "-2";
  form.Text(Field::Lw) = "30";
  const ModelState m = Evaluate(form);
  ASSERT_GT(m.bodies.TrunkBody.X, m.posture.L5S1Point.x);
  EXPECT_EQ(0, m.contacts.RestV);
  EXPECT_EQ(0, m.contacts.BackRestActive);
}

}  // namespace
}  // namespace lumbatec
