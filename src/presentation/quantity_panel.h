// One chart panel of a quantity: its y axis, the limits and reference lines, the curve of
// graded markers and the cursor. The task chart has one panel, a what-if chart one per
// result.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "presentation/chart_quantity.h"

namespace lumbatec {

struct PanelPoint {
  double x = 0;
  const Results* results = nullptr;  // none: a gap (the inputs were invalid)
  std::optional<SupportRange> feet;  // for the centre of gravity
};

struct PanelLayout {
  ChartQuantity quantity;
  int compressionCriterion = 1;
  PlotRect rect;               // the plot area in list units
  AxisRange x;                 // the x range the panel shows
  std::optional<double> cursor;
  std::string cursorLabel;
  ChartText text;
  double markerHalf = 3;       // half the size of a marker in list units
};

// Adds the panel to the list and returns its mapping (for x axes and hit tests).
PlotMapping AddQuantityPanel(DisplayList& list, const std::vector<PanelPoint>& points,
                             const PanelLayout& layout);

// The half size of markers for `count` points across `width` list units: a third of their
// spacing, between 1.5 and 4.
double MarkerHalfFor(size_t count, double width);

}  // namespace lumbatec
