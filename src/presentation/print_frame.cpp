/*
 * Lays out the header pieces as lines joined by a full-width space, and stamps page numbers into a
 * finished recording. PrintHeaderLines first cuts each piece to the width, then adds pieces to the
 * line while the joined line fits, printing each full line through the cursor. AddPageNumbers
 * rebuilds the op list, inserting one page-number text before each NewPage and one at the end. It
 * must run after everything else is recorded, because PageCount fixes N.
 */
#include "presentation/print_frame.h"

#include <utility>
#include <variant>

#include "presentation/print_report.h"

namespace lumbatec {
namespace {

constexpr char kSeparator[] = "　";
constexpr char kEllipsis[] = "…";

// Drops the last UTF-8 character.
void PopCharacter(std::string& s) {
  while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
  if (!s.empty()) s.pop_back();
}

// The piece as it fits on one line.
std::string Fitted(const PrintCursor& cursor, std::string piece, double width) {
  if (cursor.TextWidth(piece) <= width) return piece;
  while (!piece.empty() && cursor.TextWidth(piece + kEllipsis) > width) PopCharacter(piece);
  return piece + kEllipsis;
}

}  // namespace

void PrintHeaderLines(PrintCursor& cursor, const std::vector<std::string>& pieces,
                      double width) {
  std::string line;
  for (const std::string& piece : pieces) {
    const std::string fitted = Fitted(cursor, piece, width);
    const std::string joined = line.empty() ? fitted : line + kSeparator + fitted;
    if (!line.empty() && cursor.TextWidth(joined) > width) {
      cursor.PrintLineAt({0, cursor.At().y}, line);
      line = fitted;
    } else {
      line = joined;
    }
  }
  if (!line.empty()) cursor.PrintLineAt({0, cursor.At().y}, line);
}

void AddPageNumbers(PageRecording& recording, const TextMetrics& metrics, double centreX,
                    double y) {
  const int pages = recording.PageCount();
  int page = 1;
  auto number = [&] {
    const std::string text = PageNumberText(page, pages);
    const double x = centreX - metrics.Width(text, kBodyFontSize) / 2;
    return PageText{{x, y}, text, kBodyFontSize};
  };
  std::vector<PageOp> ops;
  ops.reserve(recording.ops.size() + pages);
  for (PageOp& op : recording.ops) {
    if (std::holds_alternative<NewPage>(op)) {
      ops.emplace_back(number());
      ++page;
    }
    ops.push_back(std::move(op));
  }
  ops.emplace_back(number());
  recording.ops = std::move(ops);
}

}  // namespace lumbatec
