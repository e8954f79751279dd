// The back-muscle limit FmLim: the erector spinae force the worker produces in the
// posture of a back-strength test (standing, straight knees, trunk at 30 degrees, arms
// hanging, hands held down by Lmax kgf).
#pragma once

#include "model/read_inputs.h"

namespace lumbatec {

// Sets FmLim from the working set's Lmax through the input controls, puts every kept
// control back, then reads the inputs again and, when they are valid, copies them into
// the previous set and runs the model. Sets the caption of lblFmLim. Returns the final
// check: the caller presents the results when it is valid and clears them otherwise.
InputCheck RefreshFmLim(InputForm& form, ModelState& m);

// The full calculation of the controls, as the Recalculate command and showing a stored
// set do it: read the inputs, keep them as the previous set, run the model, then refresh
// FmLim (which runs the model again with the new limit). Returns the check of the inputs.
InputCheck CalculateWithFmLim(InputForm& form, ModelState& m);

// "Fmlim = 3.47kN" for an erector spinae force in newtons.
std::string FmLimCaption(double fm);

}  // namespace lumbatec
