// Joint strength capacity: the population's maximum moment per joint, the share of
// people strong enough, the demand in %MVC and the holding time, and their totals.
#pragma once

#include "model/moments.h"

namespace lumbatec {

struct Capacity {
  double MAgf = kNaN;            // 0..1, age factor of strength
  JointValues StrengthMean;      // Nm, mean maximum moment (Total unused)
  JointValues StrengthSD;        // Nm, its standard deviation (Total unused)
  JointValues MomP;              // acceptance 0..1
  JointValues MomMVC;            // % of the mean maximum, 0..100
  JointValues MomTTM;            // holding time, minutes 0..20
};

// Reads Sex, Age, stand or sit, Rh, K, V, Sa, Ea and the second contact code of the set.
Capacity CalcCapacity(const ParameterSet& set, double trunkOffset, int backRestActive,
                      double momHead, const JointValues& moments);

double CalcAgeFactor(double sex, double age);
// Probability that a standard normal variable exceeds z (Abramowitz and Stegun 26.2.19).
double UpperTail(double z);
// Minutes a posture demanding x %MVC can be held, 0..20.
double HoldingTime(double mvc);

}  // namespace lumbatec
