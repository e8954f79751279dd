/*
 * Records the report's page operations while keeping a current position, font size, lowest
 * printable y and page count. PrintLine and KeepLines decide page breaks against that bottom.
 * BreakPage only counts a break and resets y, and every text, line, rectangle, circle and clip
 * passes through Record, which first turns the counted breaks into NewPage operations.
 */
#include "presentation/print_cursor.h"

#include <string>
#include <utility>

namespace lumbatec {

PrintCursor::PrintCursor(PageRecording& recording, const TextMetrics& metrics)
    : recording_(recording),
      metrics_(metrics),
      bottom_(recording.window.top + recording.window.height) {}

double PrintCursor::TextWidth(std::string_view text) const {
  return metrics_.Width(text, fontSize_);
}

double PrintCursor::TextHeight() const { return metrics_.Height(fontSize_); }

void PrintCursor::PrintLine(std::string_view text) {
  const double height = TextHeight();
  // A line that would end below bottom_ goes to y 0 of a new page first: with bottom 1000, y 950
  // and height 100, the line is printed at y 0.
  if (at_.y + height > bottom_) BreakPage();
  if (!text.empty()) Record(PageText{at_, std::string(text), fontSize_});
  at_ = {0, at_.y + height};
}

void PrintCursor::KeepLines(int lines) {
  const double height = lines * TextHeight();
  // A block taller than a whole page never forces a break, since it would not fit on an empty page
  // either.
  if (at_.y + height > bottom_ && height <= bottom_) BreakPage();
}

void PrintCursor::BreakPage() {
  ++page_;
  ++unrecordedBreaks_;
  at_.y = 0;
}

void PrintCursor::PrintLineAt(Point p, std::string_view text) {
  MoveTo(p);
  PrintLine(text);
}

void PrintCursor::Line(Point from, Point to, double weight, int colour) {
  Record(PageLine{from, to, weight, colour});
}

void PrintCursor::Rect(Point corner1, Point corner2, PageFill fill, double weight) {
  Record(PageRect{corner1, corner2, fill, weight});
}

void PrintCursor::Circle(Point centre, double radius, double weight) {
  Record(PageCircle{centre, radius, weight});
}

void PrintCursor::Clip(std::optional<ClipBox> box) { Record(PageClip{box}); }

// A page break is recorded only when something is drawn after it, so that trailing empty
// lines never add a blank page at the end of the report.
void PrintCursor::Record(PageOp op) {
  for (; unrecordedBreaks_ > 0; --unrecordedBreaks_) recording_.ops.emplace_back(NewPage{});
  recording_.ops.push_back(std::move(op));
}

}  // namespace lumbatec
