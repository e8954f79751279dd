// Centres of gravity of the body and the load, and the forces at the ground contacts
// and the back rest shared out by the lever rule. Forces in kgf, as loads on the body:
// vertical positive downward, horizontal positive forward.
#pragma once

#include "model/posture.h"

namespace lumbatec {

// Total vertical force W acting at x = X, total horizontal force H acting at height Y.
struct FreeBody {
  double W = kNaN;  // kgf
  double X = kNaN;  // m
  double H = kNaN;  // kgf
  double Y = kNaN;  // m
};

struct FreeBodies {
  FreeBody WholeBody;  // whole body and load
  FreeBody UpperBody;  // everything above the hip joints, with the load
  FreeBody TrunkBody;  // everything above L5/S1, with the load
  double ACGux = kNaN;   // m, UpperBody.X - HipPoint.x
  double ACGbux = kNaN;  // m, TrunkBody.X - L5S1Point.x
};

struct ContactForces {
  double F1h = 0, F1v = 0;             // kgf at Contact1Point
  double F2h = 0, F2v = 0;             // kgf at Contact2Point, on the whole body
  double F2hUpper = 0, F2vUpper = 0;   // the same contact as carried by the upper body
  double RestH = 0, RestV = 0;         // back rest on the trunk body
  int BackRestActive = 0;              // 1 when the back rest carries load
};

FreeBodies CalcFreeBodies(const ParameterSet& set, const SegmentTable& seg, const Posture& p);

ContactForces CalcContactForces(const ParameterSet& set, const Posture& p,
                                const FreeBodies& bodies);

// Share of force f (line of action at g) that a contact at c takes when the rest is
// carried at pivot p, with reach limit r; 0 when the contact takes none.
double LeverShare(double f, double g, double p, double c, double r);
// Whether a contact at c takes a share at all (the condition of LeverShare).
bool LeverShareTaken(double g, double p, double c, double r);

}  // namespace lumbatec
