// The workbook as the task chart sees it, kept in step with the main window: the sets'
// results (stored, or computed for the chart when a set stored none) and their support
// ranges, recalculated only when the list or the settings change.
#pragma once

#include <vector>

#include "main_window/set_outcomes.h"
#include "presentation/task_chart.h"

namespace lumbatec {

// The chart's sets from the list and its outcomes, in list order.
std::vector<TaskChartSet> MakeTaskChartSets(const ParameterList& list,
                                            const std::vector<SetOutcome>& outcomes);

class TaskChartSource {
 public:
  // Takes the workbook as the main window holds it now; true when the sets changed (a set
  // stored, deleted, sorted or recalculated, another file, other settings).
  bool Follow(const ParameterList& list, const EvaluationSettings& settings);

  const std::vector<TaskChartSet>& Sets() const { return sets_; }
  // How many sets stored no results and were evaluated for the chart.
  int EvaluatedCount() const { return evaluated_; }

 private:
  bool followed_ = false;
  ParameterList list_;
  EvaluationSettings settings_;
  OutcomeCache cache_;
  std::vector<TaskChartSet> sets_;
  int evaluated_ = 0;
};

}  // namespace lumbatec
