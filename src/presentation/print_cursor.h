// Writing onto the pages of the printed report the way a printer does: a current position
// and font size, printed lines that move down by the font's line height, and a new page
// when a line does not fit above the bottom of the page (or of its text area).
#pragma once

#include <string_view>

#include "presentation/page_recording.h"

namespace lumbatec {

class PrintCursor {
 public:
  // Records into `recording`, measuring with `metrics`; starts at (0, 0) on the first page
  // in the body font. Both must outlive the cursor.
  PrintCursor(PageRecording& recording, const TextMetrics& metrics);

  void SetFontSize(double size) { fontSize_ = size; }
  // The lowest y printed lines may reach; the page window's bottom unless set.
  void SetBottom(double bottom) { bottom_ = bottom; }
  double Bottom() const { return bottom_; }
  void MoveTo(Point p) { at_ = p; }
  Point At() const { return at_; }
  // Pages begun so far, counting the first.
  int Page() const { return page_; }

  // Width of a text and height of a line in the current font.
  double TextWidth(std::string_view text) const;
  double TextHeight() const;

  // Prints one line at the current position and moves to the start of the next line
  // (x = 0, y down by the line height). When the line would reach below the page, it goes
  // to the top of a new page (y = 0) first. An empty line only moves.
  void PrintLine(std::string_view text);
  // Prints one line with its top-left corner at `p`.
  void PrintLineAt(Point p, std::string_view text);
  // Before a block of `lines` lines that must stay on one page: starts a new page when the
  // block does not fit on the rest of this one but fits on an empty page.
  void KeepLines(int lines);

  void Line(Point from, Point to, double weight = kThinLine, int colour = kBlack);
  void Rect(Point corner1, Point corner2, PageFill fill, double weight = kThinLine);
  void Circle(Point centre, double radius, double weight = kThinLine);
  // Cuts what follows to the box, or (none) lets it show on the whole page again.
  void Clip(std::optional<ClipBox> box);

 private:
  void Record(PageOp op);
  void BreakPage();

  PageRecording& recording_;
  const TextMetrics& metrics_;
  double fontSize_ = kBodyFontSize;
  double bottom_;
  Point at_;
  int page_ = 1;
  int unrecordedBreaks_ = 0;  // page breaks not recorded yet: nothing drawn after them so far
};

}  // namespace lumbatec
