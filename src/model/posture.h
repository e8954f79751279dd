// Posture kinematics: joint positions, segment centres and the derived angles of a
// symmetric sagittal-plane posture (x forward, y up, origin on the floor below the ankle).
#pragma once

#include "model/geometry.h"
#include "model/parameter_set.h"
#include "model/segments.h"

namespace lumbatec {

inline constexpr int kPelvisIterationCap = 1000;

struct Posture {
  Point FloorPoint, ToePoint, HeelPoint, AnklePoint, KneePoint, HipPoint, L5S1Point;
  Point ShoulderPoint, C7Point, HeadBasePoint, HeadCentre, ElbowPoint, GripPoint, LoadPoint;
  Point CmFoot, CmShank, CmThigh, CmPelvis, CmTrunk, CmNeck, CmUpperArm, CmForearm;
  Point Contact1Point;  // first ground contact
  Point Contact2Point;  // second ground contact or the back-rest contact
  double Ra40 = kNaN;         // degrees, hip joint to L5/S1 from the vertical (pelvis angle)
  double Ra = kNaN;           // degrees, S1 plane to the horizontal: Ra40 + 40
  double TrunkOffset = kNaN;  // degrees, hip-C7/T1 line to the trunk segment
  double Tu = kNaN;           // degrees, trunk segment from the vertical: T + TrunkOffset
  double Sa = kNaN;           // degrees, shoulder angle hip-shoulder-elbow
  double Ea = kNaN;           // degrees, elbow flexion
};

// The posture of a set. Reads T, K, V, Nk, Ld, Lh, stand or sit, back rest and the
// contact codes; Rh, Lw and La play no part.
Posture CalcPosture(const ParameterSet& set, const SegmentTable& seg);

// The centre of mass of the trunk above L5/S1 as a fraction of TrunkLen from L5/S1.
double CalcTrunkCmRatio(const SegmentTable& seg);

}  // namespace lumbatec
