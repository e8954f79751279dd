// The frame of the printed pages: the header line under the title, wrapped between its
// pieces when the page is too narrow for it, and the page numbers at the foot of every page.
#pragma once

#include <string>
#include <vector>

#include "presentation/print_cursor.h"

namespace lumbatec {

// The right edge of the page window: texts end left of it.
inline constexpr double kPageRight = kPrintPageWindow.left + kPrintPageWindow.width;

// Prints the pieces from the cursor's line on, separated by a full-width space, each line as
// full as `width` allows; a piece wider than a whole line is cut and ends in "…". Leaves the
// cursor at the start of the line after the last one.
void PrintHeaderLines(PrintCursor& cursor, const std::vector<std::string>& pieces, double width);

// Puts "n / N" on every page of the recording, centred on `centreX` with its top at `y`, in
// the body font.
void AddPageNumbers(PageRecording& recording, const TextMetrics& metrics, double centreX,
                    double y);

}  // namespace lumbatec
