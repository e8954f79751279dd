// The result report text of the result window: five numbered sections (summary, inputs,
// body dimensions, values of the calculation, joint moments and capacities) describing
// the working set after a calculation.
#pragma once

#include <string>

#include "model/model_state.h"

namespace lumbatec {

// The whole report for the working set of m, as UTF-8 with CR LF after every line (the
// last one included). Reads only values the model has computed; m must hold a completed
// RunModel of its working set.
std::string MakeResultText(const ModelState& m);

}  // namespace lumbatec
