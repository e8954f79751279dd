// What-if evaluation of the working set: one input changed, the others held. Each value is
// evaluated as if it were typed into its box and confirmed (so Rh follows T, K and V); the
// linkage and balance rules of the spin arrows do not apply. The main window's state is
// never changed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "main_window/spin_steps.h"
#include "model/input_form.h"
#include "model/model_state.h"
#include "presentation/what_if_chart.h"

namespace lumbatec {

// The working set the window holds: its controls and the model state of its last run
// (the back-muscle limit FmLim in particular).
struct WhatIfBase {
  InputForm form;
  ModelState model;
};

// Whether the back-strength test that sets FmLim reads the input: sex and the body
// (age, height, weight) and the back strength. Changing such an input refreshes FmLim,
// as the spin arrows of Ht, Bw and Lmax do; otherwise a limit line would stay behind.
bool BackStrengthTestReads(Field field);

// The results of the base with `field` holding `value` and the feet of that body; no
// results when the inputs are invalid.
WhatIfPoint CalcWhatIf(const WhatIfBase& base, Field field, double value);

// Points from `from` to `to` (inclusive, within a millionth of a step) every `step`
// (> 0); from > to gives no points. The values are from + i × step, so no error builds up.
std::vector<WhatIfPoint> CalcWhatIfCurve(const WhatIfBase& base, Field field, double from,
                                         double to, double step);

// How much Fc changes for one click of each input's spin arrows.
struct SensitivityRow {
  Field field = Field::Age;
  double value = 0;              // the box's number now
  std::optional<double> upFc;    // N, Fc after one click up minus Fc now; none at the
  std::optional<double> downFc;  // range's end or with invalid inputs; likewise down
  // The larger decrease of Fc of the two clicks (negative: Fc falls), or none.
  std::optional<double> BestChange() const;
  std::optional<SpinDirection> BestDirection() const;
};

// A row for every numeric box, sorted so that the click that lowers Fc most comes first;
// rows where no click lowers Fc follow by their smallest increase, rows without any
// change last, each group in box order. Empty when the base inputs are invalid.
std::vector<SensitivityRow> CalcSensitivity(const WhatIfBase& base);

}  // namespace lumbatec
