// What-if curves: results of the working set over the range of one input, the other inputs
// held; one panel per result with its limits and grading, the current value marked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/input_form.h"
#include "presentation/chart_quantity.h"

namespace lumbatec {

// The results at one value of the input; none where the inputs were invalid.
struct WhatIfPoint {
  double value = 0;
  std::optional<Results> results;
  std::optional<SupportRange> feet;  // the support range of the body at this value
};

// The caption of a numeric box as the main window labels it ("体幹前傾角T(度)").
std::string FieldCaption(Field field);

// What the chart says under its axis about how the points were evaluated, in two lines.
inline constexpr char kWhatIfNote[] =
    "各点は、その値を入力欄に入力して確定したときの計算です (他の入力は現在のまま)。";
inline constexpr char kWhatIfNoteSpins[] = "スピンボタンの連動と重心補正は行いません。";

struct WhatIfChartOptions {
  Field field = Field::T;
  std::optional<double> current;          // the box's number now; none: not a number
  std::vector<ChartQuantity> quantities;  // one panel each, top to bottom
  int compressionCriterion = 1;
  double width = 800;                     // list units (pixels of the target)
  double height = 500;
  double fontSize = 12;
};

// Panels stacked over one x axis (the input's values), the note at the bottom.
DisplayList MakeWhatIfChart(const std::vector<WhatIfPoint>& curve, const WhatIfChartOptions& o);

}  // namespace lumbatec
