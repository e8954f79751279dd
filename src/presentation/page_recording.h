// The printed report as a recording of page operations: texts, lines, rectangles, circles
// and page breaks in the page units of the report. The layout records; a back end plays the
// recording onto a printer or a PDF file. Tests compare the recording's text dump.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/geometry.h"
#include "presentation/display_list.h"

namespace lumbatec {

// The page units: the printable area is 9637.795 units (170 mm in twips) wide and
// 14513.386 units (256 mm) high, and its top-left corner has the coordinates
// (-1133.8583, -1133.8583) (20 mm), so that (0, 0) lies inside the top-left corner.
// x grows to the right, y downwards.
inline constexpr UserScale kPrintPageWindow{-1133.8583, -1133.8583, 9637.795, 14513.386};

// Font sizes in page units: one point is 20 units.
inline constexpr double kUnitsPerPoint = 20;
inline constexpr double kTitleFontSize = 12 * kUnitsPerPoint;
inline constexpr double kBodyFontSize = 10 * kUnitsPerPoint;

// One piece of text; its top-left corner lies at `at`.
struct PageText {
  Point at;
  std::string text;  // UTF-8
  double fontSize = kBodyFontSize;  // page units
};

// Lines, outlines and circles have a weight, a multiple of the page's fine pen (kThinLine,
// kFigureLine and so on); lines may be grey (kGrey) besides black.
struct PageLine {
  Point from;
  Point to;
  double weight = kThinLine;
  int colour = kBlack;
};

enum class PageFill {
  Transparent,  // outline only
  CrossHatch,   // diagonal cross-hatch in black inside the outline
  Solid,        // solid black
};

// A rectangle between two opposite corners, always outlined in black.
struct PageRect {
  Point corner1;
  Point corner2;
  PageFill fill = PageFill::Transparent;
  double weight = kThinLine;
};

struct PageCircle {
  Point centre;
  double radius = 0;
  double weight = kThinLine;
};

// From here on, only what lies inside the box shows on the page; none: the whole page again.
struct PageClip {
  std::optional<ClipBox> box;
};

// The end of a page: what follows goes onto the next one.
struct NewPage {};

using PageOp = std::variant<PageText, PageLine, PageRect, PageCircle, PageClip, NewPage>;

struct PageRecording {
  UserScale window = kPrintPageWindow;  // page units of the printable area
  std::vector<PageOp> ops;              // in drawing order, black unless a line says grey

  // Pages the recording fills: one more than its page breaks.
  int PageCount() const;
};

// Measuring text in the print font: what the layout needs to place labels and to break
// pages. Sizes are font sizes in page units; results are in page units.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // The advance width of a UTF-8 string in one line.
  virtual double Width(std::string_view text, double fontSize) const = 0;
  // The height of a line of text in the font: how far printing a line moves down.
  virtual double Height(double fontSize) const = 0;
};

// The recording as text, one line per operation after a line with the window, numbers with
// four decimals, weights and colours only where they are not the thin black pen's, for golden
// files.
std::string DumpPageRecording(const PageRecording& recording);

// Each page of the recording as a display list in page units, ready for the one renderer:
// no background, the recording's lines and clips, hatched rectangles with `hatchPeriod` units
// along x between hatch lines, texts in the renderer's font.
std::vector<DisplayList> MakePageLists(const PageRecording& recording, double hatchPeriod);

}  // namespace lumbatec
