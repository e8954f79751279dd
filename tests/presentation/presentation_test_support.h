// Shared set-up of the presentation tests: a model state calculated from an input form,
// the sitting posture several cases use, and golden-file comparison.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "model/read_inputs.h"
#include "model/run_model.h"

namespace lumbatec {

// A fixed back-muscle limit, so the outputs do not depend on the limit's own search.
inline constexpr double kFmLim = 3470;

using FormSetUp = std::function<void(InputForm&)>;

// Reads the design form changed by setUp and runs the model; the form must be valid.
inline ModelState Calculate(const FormSetUp& setUp = [](InputForm&) {}) {
  InputForm form;
  setUp(form);
  ModelState m;
  m.FmLim = kFmLim;
  const InputCheck check = ReadInputs(form, m);
  EXPECT_TRUE(check.Valid()) << check.tag;
  RunModel(m);
  return m;
}

inline ModelState Evaluate(const InputForm& form) {
  return Calculate([&](InputForm& f) { f = form; });
}

// Every joint's value v.
inline JointValues AllJoints(double v) {
  JointValues j;
  for (double JointValues::*field : kJointFields) j.*field = v;
  return j;
}

// Sitting upright at a table: thighs level, shanks vertical.
inline void Sitting(InputForm& f) {
  f.standing = false;
  f.chkBalance.checked = false;
  f.Text(Field::K) = "90";
  f.Text(Field::V) = "90";
  f.Text(Field::T) = "20";
  f.Text(Field::Rh) = "70";  // 90 - T - V + K
  f.Text(Field::Lh) = "60";
  f.Text(Field::Ld) = "50";
}

// Sitting and leaning back, empty-handed, so that the back rest bears the upper body.
inline void SittingAgainstBackRest(InputForm& f) {
  Sitting(f);
  f.chkBackRest.checked = true;
  f.Text(Field::T) = "-15";
  f.Text(Field::Rh) = "105";
  f.Text(Field::Lw) = "0";
}

// Compares with the golden file tests/data/presentation/<relativePath>. Running the tests
// with LUMBATEC_UPDATE_GOLDEN=1 rewrites the file from the output instead: read its diff
// before committing it.
inline void ExpectGolden(const std::string& relativePath, const std::string& actual) {
  const std::string path = std::string(LUMBATEC_TEST_DATA) + "/presentation/" + relativePath;
  const char* update = std::getenv("LUMBATEC_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path << " is missing; run with LUMBATEC_UPDATE_GOLDEN=1 to write it";
  const std::string golden{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (actual == golden) return;
  // Name the first line that differs rather than print both dumps whole.
  std::istringstream a(actual), g(golden);
  std::string lineA, lineG;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreG = static_cast<bool>(std::getline(g, lineG));
    if (!moreA && !moreG) break;
    if (moreA != moreG || lineA != lineG) {
      ADD_FAILURE() << "golden file " << path << " differs at line " << line << "\n  golden: "
                    << (moreG ? lineG : "<end>") << "\n  actual: " << (moreA ? lineA : "<end>");
      return;
    }
  }
  ADD_FAILURE() << "golden file " << path << " differs in its line ends";
}

}  // namespace lumbatec
