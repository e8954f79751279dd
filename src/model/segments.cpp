/*
 * Computes the body segment table. ChooseRatios picks fixed sex-specific ratios or the age and
 * height regressions. CalcSegments then scales the lengths so that the floor-to-head-top chain
 * sums to the body height, and scales the masses so that all segments sum to the body weight.
 * Lengths outside that chain (arm, hand, foot, shoulder drop) take the same scale factor.
 */
#include "model/segments.h"

namespace lumbatec {
namespace {

// Ratios to body height and body weight before scaling. ForearmGrip and
// MassForearmHand hold the table value without the hand part.
struct RawRatios {
  // kFixedMen and kFixedWomen initialise this struct by position, so the member order here must
  // match the order of their values.
  double HandLen, ForearmGrip, UpperArmLen, HeadHalf, NeckLen, ShoulderDrop, TrunkLen,
      PelvisLen, ThighLen, ShankLen, AnkleHt, FootLen;
  double MassHand, MassForearmHand, MassUpperArm, MassHead, MassNeck, MassTrunk, MassPelvis,
      MassThigh, MassShank, MassFoot;
};

constexpr RawRatios kFixedMen = {0.1091, 0.149,  0.1676, 0.07055, 0.0122, 0.0346,
                                 0.2958, 0.0468, 0.2531, 0.2116,  0.0402, 0.1471,
                                 0.0118, 0.0309, 0.0565, 0.0589,  0.0039, 0.4264,
                                 0.0739, 0.2154, 0.0955, 0.0268};
constexpr RawRatios kFixedWomen = {0.1089, 0.145,  0.1695, 0.0718, 0.0144, 0.0332,
                                   0.2841, 0.05,   0.261,  0.2093, 0.0386, 0.1463,
                                   0.0105, 0.0263, 0.0574, 0.059,  0.0038, 0.4061,
                                   0.0777, 0.2394, 0.0953, 0.0244};

// Regression formulas in c = age + 0.5 (years) and h = height (m).
RawRatios RegressionMen(double c, double h) {
  const double c2 = c * c, c3 = c * c * c, h2 = h * h, h3 = h * h * h;
  RawRatios r{};
  r.HandLen = 0.1273614 + 2.346241e-8 * c3 - 0.01176131 * h - 3.934198e-9 * c3 * h3;
  r.ForearmGrip = 0.1568615 - 2.166599e-4 * c * h + 7.942852e-7 * c2 * h3;
  r.UpperArmLen = 0.1675572;
  // The regression gives the whole head height, and halving it fits HeadHalf, which the height sum
  // counts twice.
  r.HeadHalf = (0.3535846 - 0.2089455 * h + 0.04850767 * h2) / 2;
  r.NeckLen = 0.003482249 - 7.297009e-9 * c3 + 0.003630272 * h2;
  r.ShoulderDrop = 0.03544054 + 2.976841e-8 * c3 - 7.439192e-5 * c * h;
  r.TrunkLen = 0.3050566 - 4.342438e-8 * c3 - 0.004606122 * h3 + 1.484665e-4 * c * h2;
  r.PelvisLen = 0.04682908;
  r.ThighLen = 0.2342803 + 2.718472e-8 * c3 + 0.006169597 * h3 - 6.579502e-5 * c * h3;
  r.ShankLen = 0.1934449 + 2.808796e-8 * c3 + 0.003814161 * h3 - 3.406055e-7 * c2 * h3;
  r.AnkleHt = 0.03909823 + 2.315678e-5 * c;
  r.FootLen = 0.1500891 + 1.424602e-6 * c2 * h - 4.372177e-5 * c * h3;

  r.MassHand = 0.01242153 + 5.9735e-7 * c2 - 1.04793e-5 * c * h3;
  r.MassForearmHand = 0.03286855 - 4.258569e-5 * c * h + 1.161351e-7 * c2 * h3;
  r.MassUpperArm = 0.05467686 + 5.963402e-4 * c - 0.001039917 * h3 - 6.720002e-6 * c2 * h +
                   1.039445e-8 * c3 * h3;
  r.MassHead = 0.09338931 - 0.01610936 * h + 1.291663e-6 * c2 * h2 - 8.057703e-5 * c * h3;
  r.MassNeck = 0.002553192 - 2.340658e-9 * c3 + 3.725446e-4 * h3;
  r.MassTrunk = 0.3499037 + 0.001521494 * c * h - 3.704251e-6 * c2 * h3;
  r.MassPelvis = 0.0715223 + 8.67492e-7 * c2;
  r.MassThigh = 0.2366196 - 0.001198767 * c + 6.553241e-8 * c3 + 0.005532891 * h3;
  r.MassShank = 0.09550833 - 5.460017e-4 * c + 4.288284e-6 * c2 + 0.003209856 * h3;
  r.MassFoot = 0.02994361 - 6.125539e-4 * c + 1.101976e-5 * c2 - 5.717448e-8 * c3 +
               0.003707564 * h;
  return r;
}

RawRatios RegressionWomen(double c, double h) {
  const double c2 = c * c, c3 = c * c * c, h2 = h * h, h3 = h * h * h;
  RawRatios r{};
  r.HandLen = 0.1106021 - 2.25869e-4 * c + 9.09126e-6 * c2 - 5.4461e-8 * c3 - 3.6673e-5 * c * h3;
  r.ForearmGrip = 0.1344769 - 6.218663e-8 * c3 + 0.00641877 * h3 + 8.887283e-6 * c2 * h -
                  3.457345e-4 * c * h2;
  r.UpperArmLen = 0.165506 + 1.538597e-6 * c2;
  r.HeadHalf = (0.2201567 + 2.253889e-8 * c3 - 0.05022856 * h - 3.51237e-7 * c2 * h3) / 2;
  r.NeckLen = 0.01737621 - 4.912677e-8 * c3 + 9.101387e-9 * c3 * h3;
  r.ShoulderDrop = 0.03655276 - 5.975737e-6 * c2 + 7.686222e-8 * c3;
  r.TrunkLen = 0.2840991;
  r.PelvisLen = 0.04834636 + 1.514896e-5 * c * h2;
  r.ThighLen = 0.2152756 + 0.0298028 * h;
  r.ShankLen = 0.1918996 + 3.221096e-8 * c3 + 0.005295274 * h3 - 6.417632e-5 * c * h2;
  r.AnkleHt = 0.04623871 + 1.484998e-7 * c2 - 0.005206 * h;
  r.FootLen = 0.2848766 - 0.1320824 * h + 0.01698679 * h3 + 9.476132e-9 * c3 * h;

  r.MassHand = 0.01051998 + 3.40905e-9 * c3 - 3.452486e-6 * c * h3;
  r.MassForearmHand = 0.02660841 + 0.001748886 * h - 8.09721e-5 * c * h + 4.804672e-7 * c2 * h2;
  r.MassUpperArm = 0.05929722 - 1.207327e-7 * c3 + 9.311185e-6 * c2 * h - 1.149614e-4 * c * h3;
  r.MassHead = 0.09917553 - 0.01676007 * h2 - 7.443127e-6 * c2 * h2 + 6.382785e-8 * c3 * h2 +
               1.23664e-4 * c * h3;
  r.MassNeck = 0.004594401 - 2.477704e-8 * c3 + 1.340008e-8 * c3 * h;
  r.MassTrunk = 0.3348641 + 0.001864643 * c - 4.696779e-8 * c3 * h2;
  r.MassPelvis = 0.06928782 + 1.798876e-4 * c;
  r.MassThigh = 0.3004085 - 0.001826504 * c + 2.828181e-6 * c2 * h3;
  r.MassShank = 0.1008997 - 4.717809e-4 * c + 0.003158672 * h3 + 1.469369e-8 * c3 * h2;
  r.MassFoot = 0.02196268 - 1.412289e-6 * c2 + 1.854454e-8 * c3 + 8.83153e-4 * h3;
  return r;
}

RawRatios ChooseRatios(const ParameterSet& set, int anthropometryMethod) {
  // Any Sex other than 1 takes the women's ratios.
  const bool men = set.Sex == 1;
  // Any method other than kFixedRatios uses the regressions.
  if (anthropometryMethod == kFixedRatios) return men ? kFixedMen : kFixedWomen;
  // For example an input age of 40 enters the formulas as c = 40.5.
  const double c = set.Age + 0.5;
  return men ? RegressionMen(c, set.Ht) : RegressionWomen(c, set.Ht);
}

}  // namespace

SegmentTable CalcSegments(const ParameterSet& set, int anthropometryMethod) {
  const RawRatios r = ChooseRatios(set, anthropometryMethod);
  SegmentTable s;

  // Raw lengths, then scaled so that the height segments add up to the body height.
  s.HandLen = r.HandLen;
  // The table's forearm value excludes the hand, so half the hand length is added to reach the
  // centre of the grip.
  s.ForearmGrip = r.ForearmGrip + r.HandLen / 2;
  s.UpperArmLen = r.UpperArmLen;
  s.HeadHalf = r.HeadHalf;
  // A regression can give a negative neck length, which is clamped to zero before it enters the
  // height sum.
  s.NeckLen = r.NeckLen <= 0 ? 0 : r.NeckLen;
  s.ShoulderDrop = r.ShoulderDrop;
  s.TrunkLen = r.TrunkLen;
  s.PelvisLen = r.PelvisLen;
  s.ThighLen = r.ThighLen;
  s.ShankLen = r.ShankLen;
  s.AnkleHt = r.AnkleHt;
  s.FootLen = r.FootLen;
  // The foot is split at 75.5 percent. FootFront and FootRear are scaled by the same factor as
  // FootLen, so they still add up to it.
  s.FootFront = 0.755 * r.FootLen;
  s.FootRear = r.FootLen - s.FootFront;

  // With the fixed men's ratios the sum is 2 × 0.07055 + 0.0122 + 0.2958 + 0.0468 + 0.2531 +
  // 0.2116 + 0.0402 = 1.0008, so for Ht = 1.70 every length is multiplied by about 1.6986.
  const double sum = 2 * s.HeadHalf + s.NeckLen + s.TrunkLen + s.PelvisLen + s.ThighLen +
                     s.ShankLen + s.AnkleHt;
  for (double SegmentTable::*len :
       {&SegmentTable::FootLen, &SegmentTable::FootFront, &SegmentTable::FootRear,
        &SegmentTable::AnkleHt, &SegmentTable::ShankLen, &SegmentTable::ThighLen,
        &SegmentTable::PelvisLen, &SegmentTable::TrunkLen, &SegmentTable::ShoulderDrop,
        &SegmentTable::NeckLen, &SegmentTable::HeadHalf, &SegmentTable::UpperArmLen,
        &SegmentTable::ForearmGrip, &SegmentTable::HandLen}) {
    // The factor uses sum, which is computed before any member changes, so the order of the list
    // does not affect the result.
    s.*len = s.*len * set.Ht / sum;
  }

  // Raw masses, then scaled to the body weight (paired segments per side).
  s.MassHand = r.MassHand;
  // The hand mass is added to the forearm, so MassHand is a part of MassForearmHand and the total
  // below leaves it out.
  s.MassForearmHand = r.MassForearmHand + r.MassHand;
  s.MassUpperArm = r.MassUpperArm;
  s.MassHead = r.MassHead;
  s.MassNeck = r.MassNeck <= 0 ? 0 : r.MassNeck;
  s.MassTrunk = r.MassTrunk;
  s.MassPelvis = r.MassPelvis;
  s.MassThigh = r.MassThigh;
  s.MassShank = r.MassShank;
  s.MassFoot = r.MassFoot;

  // The total counts each paired segment once. With the fixed men's ratios it comes to 1.0 (0.0268
  // + 0.0955 + 0.2154 + 0.0739 + 0.4264 + 0.0039 + 0.0589 + 0.0427 + 0.0565).
  const double total = s.MassFoot + s.MassShank + s.MassThigh + s.MassPelvis + s.MassTrunk +
                       s.MassNeck + s.MassHead + s.MassForearmHand + s.MassUpperArm;
  for (double SegmentTable::*mass : {&SegmentTable::MassPelvis, &SegmentTable::MassTrunk,
                                     &SegmentTable::MassNeck, &SegmentTable::MassHead}) {
    s.*mass = s.*mass / total * set.Bw;
  }
  for (double SegmentTable::*mass :
       {&SegmentTable::MassFoot, &SegmentTable::MassShank, &SegmentTable::MassThigh,
        &SegmentTable::MassForearmHand, &SegmentTable::MassUpperArm, &SegmentTable::MassHand}) {
    // Paired segments get half their share, one side. For example, with the fixed men's ratios and
    // Bw = 70, each thigh gets 0.2154 × 70 / 2 ≈ 7.54 kg.
    s.*mass = s.*mass / total * set.Bw / 2;
  }
  return s;
}

}  // namespace lumbatec
