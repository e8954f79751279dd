// Lumbar and neck load model: the moment about L5/S1, abdominal pressure, muscle forces,
// disc compression and shear, the friction the feet need, the neck load and the
// compression limit.
#pragma once

#include "model/contacts.h"

namespace lumbatec {

inline constexpr double kE = 0.057798;      // m, erector spinae moment arm about L5/S1
inline constexpr double kEab = kE / 0.81;   // m, rectus abdominis moment arm
inline constexpr double kNeckArm = 0.02;    // m, neck muscle moment arm about C7/T1

// Compression criteria of the settings ("3.4kN", "Jager", "Genaidy").
inline constexpr int kCriterion34kN = 1;
inline constexpr int kCriterionJager = 2;
inline constexpr int kCriterionGenaidy = 3;

struct LoadValues {
  double Uw = kNaN;                 // kg, mass above L5/S1 with both arms
  double B = kNaN;                  // m, L5/S1 to the centre of Uw, forward positive
  double Ld1 = kNaN;                // m, L5/S1 to LoadPoint, horizontally
  double Ld2 = kNaN;                // m, ankle to LoadPoint, horizontally
  double LoadRise = kNaN;           // m, LoadPoint above L5/S1
  double ML5S1 = kNaN;              // Nm, M(L5/S1): positive bends the trunk forward
  double AbdominalPressure = kNaN;  // mmHg, 0..150
  double Fa = kNaN;                 // N, force of the abdominal pressure
  double D = kNaN;                  // m, moment arm of Fa about L5/S1
  double Fm = kNaN;                 // N, erector spinae
  double Fmab = kNaN;               // N, rectus abdominis
  double Fc = kNaN;                 // N, disc compression, never negative
  double Fs = kNaN;                 // N, disc shear
  double Frc = kNaN;                // 0..1, friction coefficient the feet need
  double MomHead = kNaN;            // Nm, head and neck about C7/T1, flexion positive
  double Fmnk = kNaN;               // N, neck muscle force
  double Fcnk = kNaN;               // N, C7/T1 compression
  double FcLim = kNaN;              // N, compression limit of the criterion
};

LoadValues CalcLoads(const ParameterSet& set, const SegmentTable& seg, const Posture& p,
                     const ContactForces& contacts, int compressionCriterion);

double CalcFcLim(const ParameterSet& set, int compressionCriterion);

}  // namespace lumbatec
