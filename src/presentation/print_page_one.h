// The graphics of the report's first page, placed in page units by the print cursor.
#pragma once

#include "model/model_state.h"
#include "presentation/posture_figure.h"
#include "presentation/print_cursor.h"

namespace lumbatec {

inline constexpr double kPrintFigureSize = 4000;  // page units across the printed figure

// The posture figure, a square of kPrintFigureSize with its top-left corner at (0, top),
// drawn from the screen drawing in box units of picPS.
void AddPrintFigure(PrintCursor& cursor, const FigureDrawing& figure, double top);

// The title "腰部椎間板圧迫力と脊柱起立筋筋力" at the cursor's line, the box with the Fc and
// Fm bars below it (solid black beyond their limits, hatched otherwise), limit lines and
// labels; leaves the cursor 400 units below the box.
void AddPrintForceBars(PrintCursor& cursor, const Results& r);

// The four joint charts (moment, acceptance, %MVC, holding time) in two rows of two, the
// first row's boxes with their top edge at yG, with the threshold lines of the compression
// criterion; bars beyond a chart's limit solid black, the others hatched.
void AddPrintJointCharts(PrintCursor& cursor, const ParameterSet& set, int criterion, double yG);

// How far below yG the text starts: past the lower row of charts, so always on a new page.
inline constexpr double kTextBelowCharts = 3000 + 2 * 2250 + 1000 + 400;

}  // namespace lumbatec
