// The results of every stored set of a workbook, for the task chart and the table export:
// what the set stored, or, for a set stored without results, what showing it would compute.
// The workbook itself is never changed.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "model/input_form.h"
#include "workbook/parameter_list.h"
#include "workbook/stored_results.h"

namespace lumbatec {

// The settings the model reads when a set is evaluated.
struct EvaluationSettings {
  int AnthropometryMethod = 2;
  int CompressionCriterion = 1;
  friend bool operator==(const EvaluationSettings&, const EvaluationSettings&) = default;
};

// Whether a stored set carries results: a set stored without them holds 59 zeros.
bool HasStoredResults(const StoredSet& set);

// One stored set as the chart and the export see it.
struct SetOutcome {
  bool hasResults = false;  // stored, or evaluated from valid inputs
  bool evaluated = false;   // computed here because the set stored none
  StoredResults results{};  // single precision, as the list keeps them
  bool hasFeet = false;     // the inputs could be read, so the support range is known
  double footRear = 0;      // m, heel behind the ankle: the support range is
  double footFront = 0;     // m, toe ahead of it       -footRear .. footFront
};

// Results of sets evaluated before, keyed by their inputs; kept only for one set of
// settings. Sets with a blank field depend on the set before them and are never kept.
class OutcomeCache {
 public:
  const StoredResults* Find(const StoredInputs& inputs) const;
  void Keep(const StoredInputs& inputs, const StoredResults& results);
  // Forgets everything when the settings differ from those of the kept results.
  void UseSettings(const EvaluationSettings& settings);

 private:
  EvaluationSettings settings_;
  std::map<StoredInputs, StoredResults> results_;
};

// The outcomes of the sets in list order. A set is read the way showing it reads it, the
// controls carrying over from the set before (a blank field keeps the previous value, as in
// recalculating all sets), starting from the program's initial controls.
std::vector<SetOutcome> CalcSetOutcomes(const ParameterList& list,
                                        const EvaluationSettings& settings,
                                        OutcomeCache* cache = nullptr);

// The sets with the results of their outcomes: a set stored without results gets the
// evaluated ones (all 0 when its inputs are invalid).
std::vector<StoredSet> WithOutcomeResults(const ParameterList& list,
                                          const std::vector<SetOutcome>& outcomes);

}  // namespace lumbatec
