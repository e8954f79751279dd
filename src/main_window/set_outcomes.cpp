/*
 * Evaluates every stored set of a list in order through one InputForm and one ModelState that live
 * across the loop, so a blank field takes the value left by the set before. Stored results pass
 * through unchanged. A set without them is computed with the back-strength limit refreshed, after
 * a lookup in an optional OutcomeCache that is reset whenever the settings change.
 * WithOutcomeResults then copies the computed results into a copy of the sets.
 */
#include "main_window/set_outcomes.h"

#include "model/read_inputs.h"
#include "model/refresh_fm_lim.h"
#include "model/segments.h"

namespace lumbatec {
namespace {

bool HasBlankField(const StoredInputs& inputs) {
  for (double v : inputs) {
    if (IsEmptyValue(v)) return true;
  }
  return false;
}

}  // namespace

// Any nonzero column counts as stored results; only all kResultColumns zeros mean none.
bool HasStoredResults(const StoredSet& set) {
  for (int i = 0; i < kResultColumns; ++i) {
    if (set.Results[i] != 0) return true;
  }
  return false;
}

const StoredResults* OutcomeCache::Find(const StoredInputs& inputs) const {
  const auto it = results_.find(inputs);
  return it == results_.end() ? nullptr : &it->second;
}

void OutcomeCache::Keep(const StoredInputs& inputs,
                        const StoredResults& results) {
  // A set with a blank field borrows from its predecessor, so its own inputs do not determine its
  // results.
  if (!HasBlankField(inputs)) results_[inputs] = results;
}

void OutcomeCache::UseSettings(const EvaluationSettings& settings) {
  // The same settings keep the entries. Any change clears them, since results depend on the
  // anthropometry method and the criterion.
  if (settings == settings_) return;
  settings_ = settings;
  results_.clear();
}

std::vector<SetOutcome> CalcSetOutcomes(const ParameterList& list,
                                        const EvaluationSettings& settings,
                                        OutcomeCache* cache) {
  if (cache) cache->UseSettings(settings);
  InputForm form;
  // The criterion is 1-based and the combo index 0-based: criterion 1 selects index 0.
  form.cmbJG.index = settings.CompressionCriterion - 1;
  ModelState m;
  m.AnthropometryMethod = settings.AnthropometryMethod;
  std::vector<SetOutcome> outcomes;
  outcomes.reserve(list.sets.size());
  for (const StoredSet& set : list.sets) {
    SetOutcome o;
    StoredInputs inputs = set.Numbers;
    PutStoredInputs(inputs, form);
    // Reading the inputs fills the working body, from which the foot segments give the support
    // range. This happens even for sets with stored results.
    if (ReadInputs(form, m).Valid()) {
      const SegmentTable segments = CalcSegments(m.working, settings.AnthropometryMethod);
      o.hasFeet = true;
      o.footRear = segments.FootRear;
      o.footFront = segments.FootFront;
    }
    if (HasStoredResults(set)) {
      o.hasResults = true;
      o.results = set.Results;
    } else if (o.hasFeet) {
      o.evaluated = true;
      const auto* kept = cache ? cache->Find(set.Numbers) : nullptr;
      if (kept) {
        o.hasResults = true;
        o.results = *kept;
      } else if (CalculateWithFmLim(form, m).Valid()) {
        o.hasResults = true;
        o.results = StoredResultsOf(m.working.results);
        // The key is the stored numbers, not the carried-over form; this matches Keep's refusal of
        // blank fields.
        if (cache) cache->Keep(set.Numbers, o.results);
      }
    }
    outcomes.push_back(o);
  }
  return outcomes;
}

std::vector<StoredSet> WithOutcomeResults(const ParameterList& list,
                                          const std::vector<SetOutcome>& outcomes) {
  std::vector<StoredSet> sets = list.sets;
  for (size_t i = 0; i < sets.size() && i < outcomes.size(); ++i) {
    // Sets not evaluated keep what they stored. Entries beyond the shorter of the two vectors are
    // ignored.
    if (!outcomes[i].evaluated) continue;
    sets[i].Results = outcomes[i].results;
  }
  return sets;
}

}  // namespace lumbatec
