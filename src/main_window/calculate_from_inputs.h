// The calculation after an input change (a value typed and confirmed, a choice made): what
// the main window runs before it shows the results.
#pragma once

#include "model/read_inputs.h"

namespace lumbatec {

// Reads the inputs; when they are valid, derives the lumbar angle Rh = 90 - T - V + K and
// shows it in txtRh, runs the model and keeps the inputs as the previous set. The
// back-muscle limit FmLim stays as it is. Returns the check of the inputs.
InputCheck CalculateFromInputs(InputForm& form, ModelState& m);

}  // namespace lumbatec
