/*
 * Evaluates copies of a base form and model with one field replaced. CalcWhatIf is the single
 * evaluation, and CalcWhatIfCurve repeats it over evenly spaced values. CalcSensitivity repeats it
 * at each field's two spin steps and reports Fc's change from the base's own recalculated Fc.
 */
#include "main_window/what_if_sweep.h"

#include <algorithm>
#include <cmath>

#include "main_window/calculate_from_inputs.h"
#include "model/number_text.h"
#include "model/refresh_fm_lim.h"

namespace lumbatec {
namespace {

// The order rows start in; the stable sort keeps it among equal keys.
constexpr Field kAllFields[kFieldCount] = {Field::Age, Field::Ht, Field::Bw, Field::Nk,
                                           Field::T,   Field::Rh, Field::K,  Field::V,
                                           Field::Lw,  Field::Ld, Field::Lh, Field::La,
                                           Field::Lmax};

// Sort key of a row: the best change, rows without one after all others.
double SortKey(const SensitivityRow& row) {
  return row.BestChange().value_or(std::numeric_limits<double>::infinity());
}

}  // namespace

bool BackStrengthTestReads(Field field) {
  return field == Field::Age || field == Field::Ht || field == Field::Bw || field == Field::Lmax;
}

WhatIfPoint CalcWhatIf(const WhatIfBase& base, Field field, double value) {
  WhatIfPoint point;
  point.value = value;
  InputForm form = base.form;
  ModelState m = base.model;
  // The copies keep the base unchanged. The value is written as text, as if typed into the box.
  form.Text(field) = FormatShortest(value);
  if (!CalculateFromInputs(form, m).Valid()) return point;
  // A failed refresh leaves the point without results, just as invalid inputs do.
  if (BackStrengthTestReads(field) && !RefreshFmLim(form, m).Valid()) return point;
  point.results = m.working.results;
  point.feet = SupportRange{-m.segments.FootRear, m.segments.FootFront};
  return point;
}

std::vector<WhatIfPoint> CalcWhatIfCurve(const WhatIfBase& base, Field field, double from,
                                         double to, double step) {
  std::vector<WhatIfPoint> points;
  // The negated comparisons also reject NaN.
  if (!(step > 0) || !(from <= to)) return points;
  // The 1e-6 counts a last value that rounding puts just below to. From 0 to 1 every 0.25 gives 5
  // points; every 0.3 gives 4 (0, 0.3, 0.6, 0.9).
  const double count = std::floor((to - from) / step + 1e-6) + 1;
  points.reserve(static_cast<size_t>(count));
  for (double i = 0; i < count; ++i) {
    const double value = from + i * step;
    points.push_back(CalcWhatIf(base, field, value));
  }
  return points;
}

std::optional<double> SensitivityRow::BestChange() const {
  // min picks the more negative change, which is the larger decrease.
  if (upFc && downFc) return std::min(*upFc, *downFc);
  return upFc ? upFc : downFc;
}

std::optional<SpinDirection> SensitivityRow::BestDirection() const {
  if (!upFc && !downFc) return std::nullopt;
  // Up wins a tie, and is also chosen when only up exists.
  if (upFc && (!downFc || *upFc <= *downFc)) return SpinDirection::Up;
  return SpinDirection::Down;
}

std::vector<SensitivityRow> CalcSensitivity(const WhatIfBase& base) {
  std::vector<SensitivityRow> rows;
  WhatIfBase now = base;
  // Fc now comes from recalculating the base rather than from stored results, so each difference
  // compares two runs of the same calculation.
  if (!CalculateFromInputs(now.form, now.model).Valid()) return rows;
  const double fc = now.model.working.results.Fc;
  for (Field field : kAllFields) {
    SensitivityRow row;
    row.field = field;
    // A box whose text does not parse counts as 0.
    row.value = ParseNumber(now.form.Text(field)).value_or(0);
    const SpinRange range = SpinRangeOf(field);
    const auto change = [&](SpinDirection direction) -> std::optional<double> {
      const double stepped = SpinStep(row.value, direction, range);
      // A click that the range clamps back to the current value has no change: Age 15 down gives
      // 15 again.
      if (stepped == row.value) return std::nullopt;
      const std::optional<Results> r = CalcWhatIf(base, field, stepped).results;
      if (!r) return std::nullopt;
      return r->Fc - fc;
    };
    row.upFc = change(SpinDirection::Up);
    row.downFc = change(SpinDirection::Down);
    rows.push_back(row);
  }
  // The sort is ascending by best change, and rows without any change sort as infinity, after all
  // others.
  std::stable_sort(rows.begin(), rows.end(), [](const SensitivityRow& a, const SensitivityRow& b) {
    return SortKey(a) < SortKey(b);
  });
  return rows;
}

}  // namespace lumbatec
