// Body segment model: segment lengths and masses from sex, age, height and weight.
#pragma once

#include "model/parameter_set.h"

namespace lumbatec {

// Lengths in metres, masses in kilograms; limb masses are for one side.
struct SegmentTable {
  double FootLen = kNaN;       // heel to toe tip
  double FootFront = kNaN;     // ankle joint to toe tip along the floor
  double FootRear = kNaN;      // heel to ankle joint along the floor
  double AnkleHt = kNaN;       // ankle joint above the floor
  double ShankLen = kNaN;      // ankle joint to knee joint
  double ThighLen = kNaN;      // knee joint to hip joint
  double PelvisLen = kNaN;     // hip joint to L5/S1
  double TrunkLen = kNaN;      // L5/S1 to C7/T1
  double ShoulderDrop = kNaN;  // shoulder joint up to C7/T1 along the trunk
  double NeckLen = kNaN;       // C7/T1 to the base of the head
  double HeadHalf = kNaN;      // half the head height
  double UpperArmLen = kNaN;   // shoulder joint to elbow joint
  double ForearmGrip = kNaN;   // elbow joint to the centre of the grip
  double HandLen = kNaN;       // hand length
  double MassFoot = kNaN;
  double MassShank = kNaN;
  double MassThigh = kNaN;
  double MassPelvis = kNaN;    // trunk below L5/S1
  double MassTrunk = kNaN;     // trunk above L5/S1
  double MassNeck = kNaN;
  double MassHead = kNaN;
  double MassUpperArm = kNaN;
  double MassForearmHand = kNaN;
  double MassHand = kNaN;      // part of MassForearmHand, not an extra mass
};

// Anthropometry methods of the settings.
inline constexpr int kFixedRatios = 1;       // "固定値"
inline constexpr int kRegressionFormulas = 2;  // "精密推定式" (any value other than 1)

SegmentTable CalcSegments(const ParameterSet& set, int anthropometryMethod);

}  // namespace lumbatec
