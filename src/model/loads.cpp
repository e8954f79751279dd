/*
 * Computes the lumbar and neck loads from the posture, the segment masses and the contact forces.
 * CalcLoads works in a fixed order: the moment about L5/S1, the abdominal pressure it causes, the
 * back or abdominal muscle force that balances the net moment, then compression, shear, foot
 * friction, the neck load, and last the limit from CalcFcLim.
 */
#include "model/loads.h"

#include <algorithm>

namespace lumbatec {

double CalcFcLim(const ParameterSet& set, int compressionCriterion) {
  // For the Jager criterion, Sex 1 gives (7.8 - 0.092 * 30) * 1000 = 5040 N at age 30; any other
  // Sex uses the second formula. Any criterion other than 2 or 3 gives 3400 N.
  if (compressionCriterion == kCriterionJager) {
    return set.Sex == 1 ? (7.8 - 0.092 * set.Age) * 1000 : (5.74 - 0.065 * set.Age) * 1000;
  }
  if (compressionCriterion == kCriterionGenaidy) {
    return -805.18 +
           0.74554 * (-13331.2 - 73.7 * set.Age - 962.6 * set.Sex + 19344 + 79.8 * set.Bw);
  }
  return 3400;
}

LoadValues CalcLoads(const ParameterSet& set, const SegmentTable& s, const Posture& p,
                     const ContactForces& f, int compressionCriterion) {
  const double g = kGravity;
  const double l = p.L5S1Point.x;
  const bool upperContact = set.GPoint2 >= 1 && set.GPoint2 <= 5;
  LoadValues r;

  r.Uw = s.MassTrunk + s.MassNeck + s.MassHead + 2 * s.MassUpperArm + 2 * s.MassForearmHand;
  // This is the mass-weighted mean horizontal offset from L5/S1 of the parts above it, with each
  // arm segment counted twice.
  r.B = ((p.CmTrunk.x - l) * s.MassTrunk + (p.CmNeck.x - l) * s.MassNeck +
         (p.HeadCentre.x - l) * s.MassHead + 2 * (p.CmUpperArm.x - l) * s.MassUpperArm +
         2 * (p.CmForearm.x - l) * s.MassForearmHand) /
        r.Uw;
  r.Ld1 = p.LoadPoint.x - p.L5S1Point.x;
  r.LoadRise = p.LoadPoint.y - p.L5S1Point.y;
  r.Ld2 = p.LoadPoint.x;

  const double cosLa = CosDeg(set.La), sinLa = SinDeg(set.La);
  r.ML5S1 = r.B * r.Uw * g + r.Ld1 * set.Lw * cosLa * g + r.LoadRise * set.Lw * sinLa * g;
  // The second contact on the upper body, or the back rest, pushes at Contact2Point.
  // Both at once cannot be entered; the term is added once either way.
  if (upperContact || f.BackRestActive == 1) {
    r.ML5S1 += f.F2v * (p.Contact2Point.x - p.L5S1Point.x) * g +
               f.F2h * (p.Contact2Point.y - p.L5S1Point.y) * g;
  }

  // The pressure depends on |ML5S1| to the power 1.8, so the sign of the moment does not matter.
  // At Rh = 100 the factor is 42.64 - 0.3564 * 80 = 14.128.
  r.AbdominalPressure =
      0.0001 * (42.64 - 0.3564 * (180 - set.Rh)) * std::pow(std::abs(r.ML5S1), 1.8);
  r.AbdominalPressure = std::clamp(r.AbdominalPressure, 0.0, 150.0);
  r.Fa = r.AbdominalPressure * 13.5951 * g * 0.0465;
  r.D = 0.067 + 0.082 * SinDeg(180 - set.Rh);

  // Whichever muscle acts takes the whole net moment and the other is set to 0; a net moment of
  // exactly 0 goes to the erector spinae.
  const double mNet = r.ML5S1 - r.D * r.Fa;
  if (mNet >= 0) {
    r.Fm = mNet / kE;
    r.Fmab = 0;
  } else {
    r.Fmab = -mNet / kEab;
    r.Fm = 0;
  }

  const double cosRa = CosDeg(p.Ra), sinRa = SinDeg(p.Ra);
  r.Fc = cosRa * r.Uw * g + CosDeg(p.Ra + set.La) * set.Lw * g - r.Fa + r.Fm + r.Fmab;
  r.Fs = sinRa * r.Uw * g + SinDeg(p.Ra + set.La) * set.Lw * g;
  if (upperContact) {
    r.Fc += cosRa * f.F2v * g + sinRa * f.F2h * g;
    r.Fs += sinRa * f.F2v * g + cosRa * f.F2h * g;
  }
  if (r.Fc <= 0) r.Fc = 0;

  // With 0.01 kgf or less of vertical load, Frc is set to 0 so the division is skipped. For
  // example, Lw 20 at La 0 with Bw 60 and no F2h gives 0 / 80 = 0.
  const double vSum = set.Lw * cosLa + set.Bw + f.F2v;
  if (vSum <= 0.01) {
    r.Frc = 0;
  } else {
    r.Frc = std::abs(set.Lw * sinLa + f.F2h) / vSum;
    if (r.Frc <= 0) r.Frc = 0;
    if (r.Frc >= 1) r.Frc = 1;
  }

  r.MomHead = (p.HeadCentre.x - p.C7Point.x) * s.MassHead * g +
              (p.CmNeck.x - p.C7Point.x) * s.MassNeck * g;
  // The absolute value makes flexion and extension load the neck muscle alike.
  r.Fmnk = std::abs(r.MomHead) / kNeckArm;
  r.Fcnk = (s.MassHead + s.MassNeck) * g * CosDeg(p.Tu + 15) + r.Fmnk;

  r.FcLim = CalcFcLim(set, compressionCriterion);
  return r;
}

}  // namespace lumbatec
