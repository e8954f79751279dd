// Building the printed text line by line: literal parts and numbers in fixed decimals
// follow each other with nothing in between; a line may start away from the left margin.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "presentation/number_format.h"
#include "presentation/print_text.h"
#include "presentation/result_text_lines.h"

namespace lumbatec {

// A number with one decimal and no zero before the point when the integer part is 0
// (pattern ".0").
struct Dec1NoLeadingZero {
  double value;
};

// The ten ASCII spaces that indent the paper's judgements and notes.
inline constexpr std::string_view kPaperIndent = "          ";

class PrintLines {
 public:
  // One line at the left margin made of the parts in order.
  template <typename... Parts>
  void Line(const Parts&... parts) {
    LineAt(0, parts...);
  }
  // One line starting x page units from the left margin.
  template <typename... Parts>
  void LineAt(double x, const Parts&... parts) {
    std::string text;
    (Put(text, parts), ...);
    lines_.push_back(PrintTextLine{x, std::move(text)});
  }
  void Empty() { lines_.push_back(PrintTextLine{}); }

  std::vector<PrintTextLine> Take() { return std::move(lines_); }

 private:
  static void Put(std::string& s, std::string_view part) { s += part; }
  static void Put(std::string& s, Dec1 v) { AppendFixed(s, v.value, 1); }
  static void Put(std::string& s, Dec3 v) { AppendFixed(s, v.value, 3); }
  static void Put(std::string& s, Dec1NoLeadingZero v) { s += FormatFixedNoLeadingZero(v.value, 1); }

  std::vector<PrintTextLine> lines_;
};

}  // namespace lumbatec
