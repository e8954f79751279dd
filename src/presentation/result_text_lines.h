// Building the result text line by line: literal parts and numbers in fixed decimals
// follow each other with nothing in between, and every line ends with CR LF.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "presentation/number_format.h"

namespace lumbatec {

// A number written with one decimal (pattern "0.0").
struct Dec1 {
  double value;
};
// A number written with three decimals (pattern "0.000").
struct Dec3 {
  double value;
};

class ReportLines {
 public:
  ReportLines() { text_.reserve(12000); }

  // One line made of the parts in order.
  template <typename... Parts>
  void Line(const Parts&... parts) {
    (Put(parts), ...);
    text_ += "\r\n";
  }
  // A line with no characters.
  void Empty() { text_ += "\r\n"; }

  std::string Take() { return std::move(text_); }

 private:
  void Put(std::string_view s) { text_ += s; }
  void Put(Dec1 v) { AppendFixed(text_, v.value, 1); }
  void Put(Dec3 v) { AppendFixed(text_, v.value, 3); }

  std::string text_;
};

}  // namespace lumbatec
