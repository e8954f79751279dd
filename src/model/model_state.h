// The shared state of the model: the working set and the previous set, the settings the
// model reads, the tables every run recomputes, and the back-muscle limit kept between runs.
#pragma once

#include "model/capacity.h"
#include "model/loads.h"

namespace lumbatec {

struct ModelState {
  int AnthropometryMethod = kRegressionFormulas;  // setting: 1 fixed ratios, else regression
  int CompressionCriterion = kCriterion34kN;       // read from cmbJG by ReadInputs

  ParameterSet working;   // slot 1: the set being edited and calculated
  ParameterSet previous;  // slot 2: input fields of the last set calculated

  SegmentTable segments;
  Posture posture;
  FreeBodies bodies;
  ContactForces contacts;
  LoadValues loads;
  JointValues moments;  // Nm, the joint moments
  Capacity capacity;

  double FmLim = 0;  // N, changed only by RefreshFmLim
};

}  // namespace lumbatec
