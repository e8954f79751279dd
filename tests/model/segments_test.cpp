/*
 * Checks CalcSegments, which turns a person's sex, age, height and body weight into segment
 * lengths and masses by one of two methods, kFixedRatios or kRegressionFormulas. Person builds the
 * input set. HeightSum and MassSum add a table back up, so the tests can require that the lengths
 * stack to the height and the masses sum to the body weight. The tests also expect the following:
 * a sex other than 1 selects the second table, the regression uses age plus half a year, and a
 * negative regression neck length is set to zero without losing the height sum.
 */
#include "model/segments.h"

#include "model_test_support.h"

namespace lumbatec {
namespace {

ParameterSet Person(double sex, double age, double ht, double bw) {
  ParameterSet s;
  s.Sex = sex;
  s.Age = age;
  s.Ht = ht;
  s.Bw = bw;
  return s;
}

// Stacks the vertical lengths from the top of the head to the floor, counting the head as twice
// its half length; for every method, sex and age tried below, the sum must equal Ht.
double HeightSum(const SegmentTable& t) {
  return 2 * t.HeadHalf + t.NeckLen + t.TrunkLen + t.PelvisLen + t.ThighLen + t.ShankLen +
         t.AnkleHt;
}

// Limbs come in pairs, so their masses are doubled; MassHand stays out because MassForearmHand
// already contains the hand's share, as the fixed-ratio test shows.
double MassSum(const SegmentTable& t) {
  return 2 * (t.MassFoot + t.MassShank + t.MassThigh + t.MassUpperArm + t.MassForearmHand) +
         t.MassPelvis + t.MassTrunk + t.MassNeck + t.MassHead;
}

TEST(Segments, FixedRatiosForAManScaleToHeightAndWeight) {
  const SegmentTable t = CalcSegments(Person(1, 30, 1.70, 60), kFixedRatios);
  // s is the sum of the raw fixed-ratio heights in HeightSum's order, so each length is its ratio
  // times 1.70 / s; the trunk, for example, gets 0.2958 * 1.70 / s, and the whole stack comes to
  // exactly 1.70.
  const double s = 2 * 0.07055 + 0.0122 + 0.2958 + 0.0468 + 0.2531 + 0.2116 + 0.0402;
  ExpectNear(0.1471 * 1.70 / s, t.FootLen);
  ExpectNear(0.755 * t.FootLen, t.FootFront);
  ExpectNear(0.2958 * 1.70 / s, t.TrunkLen);
  ExpectNear((0.149 + 0.1091 / 2) * 1.70 / s, t.ForearmGrip);
  // Masses are the ratio times the 60 kg body weight with no renormalising, and each per-side mass
  // takes half its ratio: the foot is 0.0268 * 60 / 2.
  ExpectNear(0.4264 * 60, t.MassTrunk);
  ExpectNear(0.0268 * 60 / 2, t.MassFoot);
  ExpectNear((0.0309 + 0.0118) * 60 / 2, t.MassForearmHand);
  ExpectNear(0.0118 * 60 / 2, t.MassHand);
}

TEST(Segments, AnySexOtherThanOneUsesTheWomensTables) {
  // Sex 2 and sex 3 must give identical results, so only the value 1 picks the first table.
  const SegmentTable woman = CalcSegments(Person(2, 30, 1.70, 60), kFixedRatios);
  const SegmentTable other = CalcSegments(Person(3, 30, 1.70, 60), kFixedRatios);
  // The same height normalisation as for men, but with the second table's ratios.
  const double s = 2 * 0.0718 + 0.0144 + 0.2841 + 0.05 + 0.261 + 0.2093 + 0.0386;
  ExpectNear(0.2841 * 1.70 / s, woman.TrunkLen);
  EXPECT_EQ(woman.TrunkLen, other.TrunkLen);
  EXPECT_EQ(woman.MassTrunk, other.MassTrunk);
}

TEST(Segments, RegressionEvaluatesTheAgeHalfAYearOn) {
  // The regression UpperArmLen of women depends on c = age + 0.5 alone; the scale
  // factor is checked through the ratio of two raw lengths.
  const SegmentTable t = CalcSegments(Person(2, 30, 1.6, 55), kRegressionFormulas);
  // With c = 30.5, c squared is 930.25, so the expected ratio is (0.165506 + 1.538597e-6 * 930.25)
  // / 0.2840991.
  const double c = 30.5;
  ExpectNear((0.165506 + 1.538597e-6 * c * c) / 0.2840991, t.UpperArmLen / t.TrunkLen);
}

TEST(Segments, HeightAndWeightInvariantsHoldForEveryTable) {
  // Twelve combinations (two methods, two sexes, three ages); each must rebuild the 1.55 m height
  // and the 72 kg mass, and must split the foot into front and rear parts that add up to its
  // length.
  for (int method : {kFixedRatios, kRegressionFormulas}) {
    for (double sex : {1.0, 2.0}) {
      for (double age : {15.0, 45.0, 90.0}) {
        const SegmentTable t = CalcSegments(Person(sex, age, 1.55, 72), method);
        ExpectNear(1.55, HeightSum(t));
        ExpectNear(72, MassSum(t));
        ExpectNear(t.FootLen, t.FootFront + t.FootRear);
        // For any of these inputs, the neck length and mass may be zero but must not be negative.
        EXPECT_GE(t.NeckLen, 0);
        EXPECT_GE(t.MassNeck, 0);
      }
    }
  }
}

TEST(Segments, ANegativeRegressionNeckLengthBecomesZero) {
  // Old and short women: 0.01737621 - 4.912677e-8 c^3 + 9.101387e-9 c^3 h^3 < 0.
  const SegmentTable t = CalcSegments(Person(2, 100, 1.0, 50), kRegressionFormulas);
  // Age 100 and a height of 1.0 m push the neck formula below zero; the result must be exactly
  // zero, while the other lengths still stack to the full height.
  EXPECT_EQ(0, t.NeckLen);
  ExpectNear(1.0, HeightSum(t));
}

}  // namespace
}  // namespace lumbatec
