// Placing one display list inside another: a box of the main window (a graph, the posture
// figure) drawn at a rectangle of a larger picture, such as the comparison page.
#pragma once

#include "presentation/chart_plot.h"
#include "presentation/display_list.h"

namespace lumbatec {

// Appends the box's items to `page`, its user scale mapped onto `target` (in page units):
// first its background as a filled rectangle when it has one, then its items cut to the
// target as the box cuts them to its edges, then a black frame around the target. Circles take the x scale for their radius and texts the
// y scale for their size, so a box should be placed without distortion when it holds them.
void AddPlacedList(DisplayList& page, const DisplayList& box, const PlotRect& target);

}  // namespace lumbatec
