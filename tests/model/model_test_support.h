// Shared set-up of model tests: a model state evaluated from an input form.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "model/read_inputs.h"
#include "model/run_model.h"

namespace lumbatec {

// Relative comparison at the tolerance floating point forces.
inline void ExpectNear(double expected, double actual, double rel = 1e-9) {
  EXPECT_NEAR(expected, actual, std::max(std::abs(expected) * rel, 1e-12));
}

// Reads the form into a fresh model state and runs the model; the form must be valid.
inline ModelState Evaluate(InputForm form, int anthropometryMethod = kRegressionFormulas) {
  ModelState m;
  m.AnthropometryMethod = anthropometryMethod;
  const InputCheck check = ReadInputs(form, m);
  EXPECT_TRUE(check.Valid()) << check.tag;
  RunModel(m);
  return m;
}

}  // namespace lumbatec
