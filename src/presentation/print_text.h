// The result text as the printed report prints it: the same section builders as the result
// window's text, with the line breaks of paper (most two-line entries become one line) and
// the paper's own wording in a few places.
#pragma once

#include <string>
#include <vector>

#include "model/model_state.h"

namespace lumbatec {

// One printed line: its text (UTF-8, no line end) starts at x page units.
struct PrintTextLine {
  double x = 0;
  std::string text;
  friend bool operator==(const PrintTextLine&, const PrintTextLine&) = default;
};

// The five sections for the working set of m, which must hold a completed RunModel.
std::vector<PrintTextLine> MakePrintText(const ModelState& m);

}  // namespace lumbatec
