/*
 * Recalculates the model after an input change, with Rh derived before the run.
 */
#include "main_window/calculate_from_inputs.h"

#include "model/number_text.h"
#include "model/run_model.h"

namespace lumbatec {

InputCheck CalculateFromInputs(InputForm& form, ModelState& m) {
  const InputCheck check = ReadInputs(form, m);
  if (!check.Valid()) return check;
  ParameterSet& w = m.working;
  w.Rh = LinkedHipAngle(w);
  // txtRh shows the derived lumbar angle the model then uses.
  form.Text(Field::Rh) = FormatAngle(w.Rh);
  RunModel(m);
  CopyInputFields(w, m.previous);
  return check;
}

}  // namespace lumbatec
