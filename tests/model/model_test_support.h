// Shared set-up of model tests: a model state evaluated from an input form, and the
// leaning-back posture several cases use.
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

// Sitting and leaning back, empty-handed, so that the back rest bears the upper body.
inline InputForm LeaningOnTheBackRest() {
  InputForm form;
  form.standing = false;
  form.chkBackRest.checked = true;
  form.Text(Field::T) = "-10";
  form.Text(Field::Lw) = "0";
  form.Text(Field::Ld) = "-10";
  form.Text(Field::Lh) = "40";
  return form;
}

}  // namespace lumbatec
