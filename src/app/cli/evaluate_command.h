// lumbatec-cli evaluate: one set evaluated the way the main window shows a stored set.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "model/input_form.h"
#include "model/model_state.h"
#include "model/read_inputs.h"

namespace lumbatec {

// Shows the stored inputs in the controls (ground-contact rules included, the stored
// lumbar angle unchanged), reads them, runs the model and refreshes FmLim; with fmLim
// given, that value is used instead of the back-strength test.
InputCheck EvaluateShownSet(StoredInputs set, std::optional<double> fmLim, InputForm& form,
                            ModelState& m);

int RunEvaluateCommand(const std::vector<std::string>& args, std::ostream& out,
                       std::ostream& err);

extern const char* const kEvaluateHelp;

}  // namespace lumbatec
