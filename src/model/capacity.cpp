/*
 * Estimates a population's strength at each joint from posture regressions. From it, each joint
 * gets its acceptance (the share strong enough for the moment), its %MVC and its holding time, and
 * Total takes the worst of each over the joints. CalcCapacity picks separate or shared arm joints
 * by GPoint2 and scales every regression by the age factor. It fills StrengthMean and StrengthSD,
 * then combines the rest. Knee and ankle enter %MVC, holding time and the totals only when
 * standing.
 */
#include "model/capacity.h"

#include <algorithm>
#include <initializer_list>

namespace lumbatec {
namespace {

struct Strength {
  double mean = 0;
  double sd = 0;
  bool passive = false;  // the ankle's row for a negative moment: no strength is needed
};

// A regression row: raw mean = formula * coefficient, SD = CV * mean.
struct SexFactors {
  double coefficient;
  double cv;
};

// mean = formula × sex coefficient × age scale, and SD = CV × mean. For example, formula 1000,
// coefficient 0.2 and scale 1 give a mean of 200; CV 0.25 then gives an SD of 50.
Strength Scaled(double formula, bool men, SexFactors m, SexFactors w, double ageScale) {
  const SexFactors f = men ? m : w;
  const double mean = formula * f.coefficient * ageScale;
  return {mean, f.cv * mean};
}

Strength ElbowStrength(double moment, double sa, double ea, bool men, double k) {
  // The moment's sign selects the regression; a moment of 0 takes the positive branch.
  if (moment >= 0) {
    return Scaled(336.29 + 1.544 * std::abs(ea) - 0.0085 * ea * ea - 0.5 * std::abs(sa), men,
                  {0.1913, 0.2458}, {0.1005, 0.2629}, k);
  }
  return Scaled(264.153 - 0.575 * std::abs(ea) - 0.425 * std::abs(sa), men, {0.2126, 0.2013},
                {0.1153, 0.3227}, k);
}

Strength ShoulderStrength(double moment, double sa, double ea, bool men, double k) {
  if (moment >= 0) {
    return Scaled(227.338 + 0.525 * std::abs(ea) - 0.296 * std::abs(sa), men, {0.2845, 0.2311},
                  {0.1495, 0.2634}, k);
  }
  return Scaled(204.562 - 0.099 * std::abs(sa), men, {0.4954, 0.3132}, {0.2485, 0.382}, k);
}

Strength L5S1Strength(double moment, double a, bool standing, bool men, double k) {
  if (standing) {
    if (moment >= 0) {
      return Scaled(3894 - 13.9 * std::abs(a), men, {0.1559, 0.3152}, {0.1016, 0.3455}, k);
    }
    return Scaled(17.17 * std::abs(a) - 0.0796 * a * a, men, {0.2146, 0.2939}, {0.1129, 0.3962},
                  k);
  }
  if (moment >= 0) {
    return Scaled(3365.123 - 23.947 * std::abs(a), men, {0.3381, 0.3152}, {0.189, 0.3455}, k);
  }
  return Scaled(141.179 + 3.694 * std::abs(a), men, {0.2796, 0.2932}, {0.1654, 0.3965}, k);
}

Strength HipStrength(double moment, double rh, bool men, double k) {
  if (moment >= 0) {
    return Scaled(3338.1 - 15.711 * std::abs(rh) + 0.04626 * rh * rh, men, {0.0977, 0.4016},
                  {0.0516, 0.3779}, k);
  }
  return Scaled(-820.21 + 34.29 * std::abs(rh) - 0.11426 * rh * rh, men, {0.1304, 0.2729},
                {0.0871, 0.3364}, k);
}

Strength KneeStrength(double moment, double kn, bool men, double k) {
  if (moment >= 0) {
    return Scaled(-94.437 + 6.3672 * std::abs(kn), men, {0.1429, 0.2934}, {0.0851, 0.3212}, k);
  }
  const double a = std::abs(kn);
  return Scaled(1091.9 - 0.0996 * a + 0.17308 * kn * kn - 0.00097 * a * a * a, men,
                {0.0898, 0.3503}, {0.0603, 0.3466}, k);
}

Strength AnkleStrength(double moment, double v, bool men, double k) {
  if (moment >= 0) {
    return Scaled(3356.8 - 18.4 * std::abs(v), men, {0.0816, 0.3307}, {0.0489, 0.2745}, k);
  }
  // A negative ankle moment is passive: mean and SD 0, so Mvc gives 0 % and CalcCapacity sets the
  // acceptance to 1 itself.
  return {0, 0, true};
}

// The neck uses no regression and no k. It has fixed means and SDs by moment sign, divided by
// 0.911, times 0.6 for women, and times the age factor itself.
Strength NeckStrength(double momHead, bool men, double ageFactor) {
  Strength s = momHead >= 0 ? Strength{25.9, 13.4} : Strength{10.4, 6.3};
  s.mean /= 0.911;
  s.sd /= 0.911;
  if (!men) {
    s.mean *= 0.6;
    s.sd *= 0.6;
  }
  s.mean *= ageFactor;
  s.sd *= ageFactor;
  return s;
}

double Acceptance(double moment, Strength s) {
  // A zero SD, as in joints a case skips, gives 0 rather than a division by zero.
  if (std::abs(s.sd) < 1e-10) return 0;
  // A moment equal to the mean strength gives z = 0 and so 0.5; a larger demand gives less than
  // half.
  return UpperTail((std::abs(moment) - std::abs(s.mean)) / std::abs(s.sd));
}

// %MVC of a demand. A population without any strength (age factor 0) meets no demand:
// 100 %, as its acceptance of 0 says, rather than the 0 % that would promise 20 minutes.
double Mvc(double moment, Strength s, double ageFactor) {
  // Also covers strengths of 0 from an age factor of 0, which would otherwise reach the zero-mean
  // line and give 0 %.
  if (ageFactor == 0 && !s.passive) return 100;
  // The negated comparison also sends NaN to 0 %.
  if (!(std::abs(s.mean) > 0)) return 0;
  // A moment of 50 against a mean of 200 gives 25 %; a demand above the strength is capped at 100.
  return std::min(std::abs(moment / s.mean) * 100, 100.0);
}

}  // namespace

// Sex 1 uses one polynomial in age and any other value another; the result is clamped to 0 .. 1.
double CalcAgeFactor(double sex, double a) {
  double f;
  if (sex == 1) {
    f = 4.94923e-9 * std::pow(a, 5) - 1.30699e-6 * std::pow(a, 4) + 1.293874e-4 * std::pow(a, 3) -
        0.006173295 * a * a + 0.1352603 * a - 0.08567644;
  } else {
    f = -1.551171e-7 * std::pow(a, 4) + 2.726197e-5 * std::pow(a, 3) - 0.00186383 * a * a +
        0.04937716 * a + 0.5618604;
  }
  if (f <= 0) return 0;
  if (f >= 1) return 1;
  return f;
}

// The upper-tail probability of a standard normal variable, from a polynomial raised to the power
// −16.
double UpperTail(double z) {
  if (z == 0) return 0.5;
  const double x = std::abs(z);
  double p = 1;
  // Beyond |z| = 10, p stays 1, so a large positive z gives 0 and a large negative z gives 1.
  if (x <= 10) {
    const double poly =
        ((((((5.383e-6 * x + 4.88906e-5) * x + 3.80036e-5) * x + 0.0032776263) * x +
           0.0211410061) * x + 0.049867347) * x + 1);
    p = 1 - 0.5 * std::pow(poly, -16);
  }
  // The polynomial yields the tail for |z|; symmetry gives the other side.
  return z > 0 ? 1 - p : p;
}

double HoldingTime(double x) {
  // Below 16 %MVC the time is the full 20. Above it, a fitted curve capped at 20 applies: 100 %
  // gives about 0.08.
  if (x < 16) return 20;
  return std::min(16.1819 / (x - 15.1976) + 130.589 / (x + 1.35628) - 1.3948, 20.0);
}

Capacity CalcCapacity(const ParameterSet& set, double trunkOffset, int backRestActive,
                      double momHead, const JointValues& m) {
  const bool men = set.Sex == 1;
  const bool standing = set.Stnd == 1;
  // With GPoint2 1 or 3, the L and G elbows and shoulders are evaluated separately; otherwise only
  // the shared Elbow and Shoulder are.
  const bool oneSided = set.GPoint2 == 1 || set.GPoint2 == 3;
  Capacity c;
  c.MAgf = CalcAgeFactor(set.Sex, set.Age);
  // k is the age factor times a per-sex ratio, so an age factor of 0 makes every regression
  // strength 0.
  const double k = c.MAgf * (men ? 326.6 / 411.2 : 220.1 / 210.6);

  // Strength of each joint; joints a case does not evaluate hold 0.
  Strength elbow, elbowL, elbowG, shoulder, shoulderL, shoulderG;
  if (oneSided) {
    elbowL = ElbowStrength(m.ElbowL, set.Sa, set.Ea, men, k);
    elbowG = ElbowStrength(m.ElbowG, set.Sa, set.Ea, men, k);
    shoulderL = ShoulderStrength(m.ShoulderL, set.Sa, set.Ea, men, k);
    shoulderG = ShoulderStrength(m.ShoulderG, set.Sa, set.Ea, men, k);
  } else {
    elbow = ElbowStrength(m.Elbow, set.Sa, set.Ea, men, k);
    shoulder = ShoulderStrength(m.Shoulder, set.Sa, set.Ea, men, k);
  }
  // L5/S1 uses the trunk angle less the offset; the hip uses Rh itself.
  const Strength l5 = L5S1Strength(m.L5S1, set.Rh - trunkOffset, standing, men, k);
  const Strength hip = HipStrength(m.Hip, set.Rh, men, k);
  const Strength knee = KneeStrength(m.Knee, set.K, men, k);
  const Strength ankle = AnkleStrength(m.Ankle, set.V, men, k);
  const Strength head = NeckStrength(momHead, men, c.MAgf);

  // Pairs each JointValues member with its strength so that one loop fills both mean and SD;
  // joints the case skipped copy default zeros.
  const std::pair<double JointValues::*, Strength> strengths[] = {
      {&JointValues::Elbow, elbow},       {&JointValues::ElbowL, elbowL},
      {&JointValues::ElbowG, elbowG},     {&JointValues::Shoulder, shoulder},
      {&JointValues::ShoulderL, shoulderL}, {&JointValues::ShoulderG, shoulderG},
      {&JointValues::L5S1, l5},           {&JointValues::Hip, hip},
      {&JointValues::Knee, knee},         {&JointValues::Ankle, ankle},
      {&JointValues::Head, head}};
  for (const auto& [field, s] : strengths) {
    c.StrengthMean.*field = s.mean;
    c.StrengthSD.*field = s.sd;
  }
  c.StrengthMean.Total = c.StrengthSD.Total = 0;

  // Acceptance.
  JointValues& p = c.MomP;
  // The side members stay 0 unless the one-sided branch overwrites them.
  p.ElbowL = p.ElbowG = p.ShoulderL = p.ShoulderG = 0;
  if (oneSided) {
    p.ElbowL = Acceptance(m.ElbowL, elbowL);
    p.ElbowG = Acceptance(m.ElbowG, elbowG);
    p.ShoulderL = Acceptance(m.ShoulderL, shoulderL);
    p.ShoulderG = Acceptance(m.ShoulderG, shoulderG);
    // The weaker side governs: lowest acceptance here, and below the highest %MVC and the shortest
    // time.
    p.Elbow = std::min(p.ElbowL, p.ElbowG);
    p.Shoulder = std::min(p.ShoulderL, p.ShoulderG);
  } else {
    p.Elbow = Acceptance(m.Elbow, elbow);
    p.Shoulder = Acceptance(m.Shoulder, shoulder);
  }
  p.L5S1 = Acceptance(m.L5S1, l5);
  p.Hip = Acceptance(m.Hip, hip);
  p.Knee = Acceptance(m.Knee, knee);
  // A negative ankle moment needs no strength, so everyone accepts it.
  p.Ankle = m.Ankle < 0 ? 1 : Acceptance(m.Ankle, ankle);
  p.Head = Acceptance(momHead, head);

  // %MVC and holding time.
  JointValues& v = c.MomMVC;
  JointValues& t = c.MomTTM;
  v.ElbowL = v.ElbowG = v.ShoulderL = v.ShoulderG = 0;
  t.ElbowL = t.ElbowG = t.ShoulderL = t.ShoulderG = 0;
  if (oneSided) {
    v.ElbowL = Mvc(m.ElbowL, elbowL, c.MAgf);
    v.ElbowG = Mvc(m.ElbowG, elbowG, c.MAgf);
    v.ShoulderL = Mvc(m.ShoulderL, shoulderL, c.MAgf);
    v.ShoulderG = Mvc(m.ShoulderG, shoulderG, c.MAgf);
    v.Elbow = std::max(v.ElbowL, v.ElbowG);
    v.Shoulder = std::max(v.ShoulderL, v.ShoulderG);
    t.ElbowL = HoldingTime(v.ElbowL);
    t.ElbowG = HoldingTime(v.ElbowG);
    t.ShoulderL = HoldingTime(v.ShoulderL);
    t.ShoulderG = HoldingTime(v.ShoulderG);
    t.Elbow = std::min(t.ElbowL, t.ElbowG);
    t.Shoulder = std::min(t.ShoulderL, t.ShoulderG);
  } else {
    v.Elbow = Mvc(m.Elbow, elbow, c.MAgf);
    v.Shoulder = Mvc(m.Shoulder, shoulder, c.MAgf);
    t.Elbow = HoldingTime(v.Elbow);
    t.Shoulder = HoldingTime(v.Shoulder);
  }
  v.L5S1 = Mvc(m.L5S1, l5, c.MAgf);
  v.Hip = Mvc(m.Hip, hip, c.MAgf);
  v.Head = Mvc(momHead, head, c.MAgf);
  t.L5S1 = HoldingTime(v.L5S1);
  t.Hip = HoldingTime(v.Hip);
  t.Head = HoldingTime(v.Head);
  // Seated, knee and ankle keep 0 %MVC and 0 time, and the totals below leave them out.
  v.Knee = v.Ankle = t.Knee = t.Ankle = 0;
  if (standing) {
    v.Knee = Mvc(m.Knee, knee, c.MAgf);
    v.Ankle = Mvc(m.Ankle, ankle, c.MAgf);
    t.Knee = HoldingTime(v.Knee);
    t.Ankle = HoldingTime(v.Ankle);
  }

  // Totals.
  p.Total = std::min({p.Elbow, p.Shoulder, p.L5S1, p.Hip, p.Head});
  t.Total = std::min({t.Elbow, t.Shoulder, t.L5S1, t.Hip, t.Head});
  v.Total = std::max(v.Elbow, v.Shoulder);
  // Seated with backRestActive 1, L5S1 and hip are left out of the %MVC total only.
  if (!(!standing && backRestActive == 1)) v.Total = std::max({v.Total, v.L5S1, v.Hip});
  v.Total = std::max(v.Total, v.Head);
  if (standing) {
    p.Total = std::min({p.Total, p.Knee, p.Ankle});
    t.Total = std::min({t.Total, t.Knee, t.Ankle});
    v.Total = std::max({v.Total, v.Knee, v.Ankle});
  }
  return c;
}

}  // namespace lumbatec
