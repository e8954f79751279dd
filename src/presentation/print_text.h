// The result text as the printed report prints it: the same section builders as the result
// window's text, with the line breaks of paper (most two-line entries become one line) and
// the paper's own wording in a few places.
#pragma once

#include <string>
#include <vector>

#include "model/model_state.h"

namespace lumbatec {

// One printed line: its text (UTF-8, no line end) starts at x page units. A line that keeps
// with the next goes onto the same page as the next: a run of such lines and the line after
// it is a block that no page break splits.
struct PrintTextLine {
  double x = 0;
  std::string text;
  bool keepWithNext = false;
  friend bool operator==(const PrintTextLine&, const PrintTextLine&) = default;
};

// The five sections for the working set of m, which must hold a completed RunModel.
std::vector<PrintTextLine> MakePrintText(const ModelState& m);

}  // namespace lumbatec
