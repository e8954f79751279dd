/*
 * Converts set outcomes into chart sets. TaskChartSource keeps the chart's sets, the count of
 * computed sets and an outcome cache across calls, and rebuilds only when the stored sets or the
 * settings differ from those it last followed.
 */
#include "main_window/task_chart_source.h"

namespace lumbatec {

std::vector<TaskChartSet> MakeTaskChartSets(const ParameterList& list,
                                            const std::vector<SetOutcome>& outcomes) {
  std::vector<TaskChartSet> sets;
  sets.reserve(outcomes.size());
  for (size_t i = 0; i < outcomes.size() && i < list.sets.size(); ++i) {
    const SetOutcome& o = outcomes[i];
    TaskChartSet set;
    set.name = list.sets[i].Name;
    if (o.hasResults) {
      Results r;
      // Copies each single-precision column into the model's result structure by index.
      for (int k = 0; k < kResultColumns; ++k) ResultValue(r, k) = o.results[k];
      set.results = r;
    }
    // The rear is negative and the front positive: footRear 0.05 and footFront 0.2 give −0.05 ..
    // 0.2.
    if (o.hasFeet) set.feet = SupportRange{-o.footRear, o.footFront};
    sets.push_back(std::move(set));
  }
  return sets;
}

bool TaskChartSource::Follow(const ParameterList& list, const EvaluationSettings& settings) {
  // The current position moves the cursor only; it does not change the sets.
  if (followed_ && list.sets == list_.sets && settings == settings_) return false;
  followed_ = true;
  list_.sets = list.sets;
  settings_ = settings;
  // The member cache outlives the call, so sets evaluated before are reused unless the settings
  // changed.
  const std::vector<SetOutcome> outcomes = CalcSetOutcomes(list, settings, &cache_);
  sets_ = MakeTaskChartSets(list, outcomes);
  evaluated_ = 0;
  // Each evaluated flag adds 0 or 1.
  for (const SetOutcome& o : outcomes) evaluated_ += o.evaluated;
  return true;
}

}  // namespace lumbatec
