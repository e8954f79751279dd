// Building the result text line by line for either medium: literal parts and numbers in
// fixed decimals follow each other with nothing in between. The screen gets one text with
// CR LF after every line; paper gets a list of lines, each with its start on the page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "presentation/number_format.h"
#include "presentation/print_text.h"
#include "presentation/result_text_medium.h"

namespace lumbatec {

// A number written with one decimal (pattern "0.0").
struct Dec1 {
  double value;
};
// A number written with three decimals (pattern "0.000").
struct Dec3 {
  double value;
};

// Where the screen's text box breaks an entry that paper prints on one line: on the screen
// the line ends and the next starts with `screenIndent`; on paper `paperJoin` follows.
struct Wrap {
  std::string_view screenIndent;
  std::string_view paperJoin = {};
};

// The ten ASCII spaces that indent the paper's judgements and notes.
inline constexpr std::string_view kPaperIndent = "          ";

class ReportLines {
 public:
  explicit ReportLines(Medium medium);

  // The medium the lines are for.
  Medium Target() const { return medium_; }
  bool OnScreen() const { return medium_ == Medium::Screen; }
  bool OnPaper() const { return medium_ == Medium::Paper; }
  // The wording of this medium.
  std::string_view Pick(std::string_view screen, std::string_view paper) const {
    return OnScreen() ? screen : paper;
  }

  // One line made of the parts in order.
  template <typename... Parts>
  void Line(const Parts&... parts) {
    PaperLineAt(0, parts...);
  }
  // One line that paper starts x page units from the left margin; the screen starts every
  // line at its left edge.
  template <typename... Parts>
  void PaperLineAt(double x, const Parts&... parts) {
    (Put(parts), ...);
    EndLine(x);
  }
  // A line with no characters.
  void Empty() { EndLine(0); }
  // A section's title and the empty line after it; on paper they stay on one page with the
  // line that follows.
  void Heading(std::string_view title);
  // The lines from BeginBlock to EndBlock stay on one page on paper.
  void BeginBlock() { inBlock_ = true; }
  void EndBlock();

  // The screen's text: every line, the last one included, followed by CR LF.
  std::string TakeText();
  // Paper's lines, without line ends.
  std::vector<PrintTextLine> TakeLines();

 private:
  void Put(std::string_view s) { text_ += s; }
  void Put(Dec1 v) { AppendFixed(text_, v.value, 1); }
  void Put(Dec3 v) { AppendFixed(text_, v.value, 3); }
  void Put(Wrap w);
  void EndLine(double x, bool keepWithNext = false);

  Medium medium_;
  std::string text_;                  // the screen's whole text; on paper the line being built
  std::vector<PrintTextLine> lines_;  // paper's finished lines
  bool inBlock_ = false;
};

}  // namespace lumbatec
