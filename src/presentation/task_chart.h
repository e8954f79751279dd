// The results of a workbook's sets over the task: the sets in list order on the x axis (or
// their frame numbers and times when a video is loaded and every set is named by a
// six-digit frame number), one quantity on the y axis with its limits, the main window's
// colour grading, and a cursor on the set shown in the main window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "presentation/chart_quantity.h"

namespace lumbatec {

struct TaskChartSet {
  std::string name;
  std::optional<Results> results;    // none: the set has none and its inputs are invalid
  std::optional<SupportRange> feet;  // none: its inputs could not be read
};

struct TaskChartOptions {
  ChartQuantity quantity;
  int compressionCriterion = 1;
  std::optional<int> current;              // 0-based index of the set the main window shows
  std::optional<double> framesPerSecond;   // the frame rate of the loaded video, if any
  double width = 800;                      // list units (pixels of the target)
  double height = 420;
  double fontSize = 12;
};

struct TaskChart {
  DisplayList list;
  PlotMapping mapping;
  std::vector<double> x;   // each set's place on the x axis
  bool frameAxis = false;  // x is the frame number
};

// Whether there are sets and every name is six digits: the frame numbers of a video.
bool NamesAreFrameNumbers(const std::vector<TaskChartSet>& sets);

TaskChart MakeTaskChart(const std::vector<TaskChartSet>& sets, const TaskChartOptions& options);

// The set whose point lies nearest to `at` along x, when `at` is inside the plot area;
// with several sets on one frame, the first of them.
std::optional<int> FindTaskChartSet(const TaskChart& chart, Point at);

}  // namespace lumbatec
