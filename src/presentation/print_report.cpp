// The printed report: the title and header, the figure, the bars and charts of the first
// page, then the result text from the top of the second page on, and the page numbers.
#include "presentation/print_report.h"

#include <string>
#include <variant>

#include "presentation/print_cursor.h"
#include "presentation/print_frame.h"
#include "presentation/print_page_one.h"
#include "presentation/print_text.h"

namespace lumbatec {
namespace {

// The figure's elements come as a display list in the print's style (black, the seat grey).
struct FigureOpRecorder {
  PrintCursor& cursor;

  void operator()(const LineItem& l) const { cursor.Line(l.from, l.to, l.weight, l.colour); }
  void operator()(const RectItem& r) const {
    cursor.Rect(r.corner1, r.corner2, PageFill::Transparent, r.outlineWeight);
  }
  void operator()(const CircleItem& c) const { cursor.Circle(c.centre, c.radius, c.weight); }
  void operator()(const TextItem&) const {}  // the figure has no texts
  void operator()(const ClipItem& c) const { cursor.Clip(c.box); }
};

// Lines from `first` to the end of its block: the run of lines that keep with the next and
// the line after them.
int BlockLength(const std::vector<PrintTextLine>& lines, size_t first) {
  size_t last = first;
  while (last + 1 < lines.size() && lines[last].keepWithNext) ++last;
  return static_cast<int>(last - first + 1);
}

void PrintText(PrintCursor& cursor, const ModelState& m) {
  const std::vector<PrintTextLine> lines = MakePrintText(m);
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool startsBlock = lines[i].keepWithNext && (i == 0 || !lines[i - 1].keepWithNext);
    if (startsBlock) cursor.KeepLines(BlockLength(lines, i));
    cursor.PrintLineAt({lines[i].x, cursor.At().y}, lines[i].text);
  }
  cursor.PrintLine("");
}

const char* CriterionName(int criterion) {
  if (criterion == kCriterionJager) return "Jager";
  if (criterion == kCriterionGenaidy) return "Genaidy";
  return "3.4kN";
}

}  // namespace

std::string PrintTitle(const ProgramVersion& v) {
  return "roduvo＆rududovuv Lumbatec ver." + std::to_string(v.majorVersion) + "." +
         std::to_string(v.minorVersion) + "." + std::to_string(v.revision);
}

std::vector<std::string> HeaderPieces(const ReportHeader& header, const ModelState& m) {
  return {"パラメータ名：" + (header.setName.empty() ? std::string("（なし）") : header.setName),
          "ファイル：" + header.fileName, "印刷日：" + header.date,
          std::string("判定基準：") + CriterionName(m.CompressionCriterion),
          std::string("体格データ推定式：") +
              (m.AnthropometryMethod == kFixedRatios ? "固定値" : "精密推定式")};
}

std::string PageNumberText(int page, int pages) {
  return std::to_string(page) + " / " + std::to_string(pages);
}

void AddPrintFigure(PrintCursor& cursor, const FigureDrawing& figure, double top) {
  const double k = kPrintFigureSize / kFigureBox;
  DisplayList elements;
  AddFigureElements(elements, CalcScaledFigure(figure, k, top), k, kPrintFigureStyle);
  for (const Primitive& item : elements.items) std::visit(FigureOpRecorder{cursor}, item);
}

PageRecording MakePrintRecording(const ModelState& m, const FigureDrawing& figure,
                                 const TextMetrics& metrics, const ReportHeader& header) {
  PageRecording recording;
  PrintCursor cursor(recording, metrics);
  cursor.SetFontSize(kTitleFontSize);
  cursor.PrintLineAt({0, 0}, PrintTitle(header.version));
  cursor.SetFontSize(kBodyFontSize);
  // The header takes the line the title leaves free above the figure, more when it wraps.
  cursor.MoveTo({0, cursor.At().y + 100});
  PrintHeaderLines(cursor, HeaderPieces(header, m), kPageRight);
  const double figureTop = cursor.At().y + 200;
  AddPrintFigure(cursor, figure, figureTop);
  cursor.MoveTo({0, figureTop + kPrintFigureSize + 200});
  AddPrintForceBars(cursor, m.working.results);
  const double yG = cursor.At().y + 500;
  AddPrintJointCharts(cursor, m.working, m.CompressionCriterion, yG);
  // The foot of every page: an empty line, then the page number on the last line.
  const double numberTop = cursor.Bottom() - cursor.TextHeight();
  cursor.SetBottom(numberTop - cursor.TextHeight());
  cursor.MoveTo({0, yG + kTextBelowCharts});
  PrintText(cursor, m);
  AddPageNumbers(recording, metrics, kPageRight / 2, numberTop);
  return recording;
}

}  // namespace lumbatec
