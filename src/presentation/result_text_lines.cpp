/*
 * ReportLines appends each part to text_. EndLine either ends the screen's line with CR LF or
 * moves paper's line into lines_ with its x and whether it must stay on a page with the next line.
 */
#include "presentation/result_text_lines.h"

#include <utility>

namespace lumbatec {

ReportLines::ReportLines(Medium medium) : medium_(medium) {
  if (OnScreen()) text_.reserve(12000);  // a whole report, so the text grows without copies
}

void ReportLines::Put(Wrap w) {
  if (OnScreen()) {
    text_ += "\r\n";
    text_ += w.screenIndent;
  } else {
    text_ += w.paperJoin;
  }
}

void ReportLines::Heading(std::string_view title) {
  Put(title);
  EndLine(0, true);
  EndLine(0, true);
}

void ReportLines::EndLine(double x, bool keepWithNext) {
  if (OnScreen()) {
    text_ += "\r\n";
    return;
  }
  lines_.push_back(PrintTextLine{x, std::move(text_), inBlock_ || keepWithNext});
  text_.clear();
}

void ReportLines::EndBlock() {
  inBlock_ = false;
  // The block's last line no longer holds the next one, so a page break may follow it.
  if (!lines_.empty()) lines_.back().keepWithNext = false;
}

std::string ReportLines::TakeText() { return std::move(text_); }

std::vector<PrintTextLine> ReportLines::TakeLines() { return std::move(lines_); }

}  // namespace lumbatec
