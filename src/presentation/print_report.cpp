// The printed report: the header, the figure, the bars and charts of the first page, then
// the result text from the top of the second page on.
#include "presentation/print_report.h"

#include <string>
#include <variant>

#include "presentation/print_cursor.h"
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

void PrintText(PrintCursor& cursor, const ModelState& m) {
  for (const PrintTextLine& line : MakePrintText(m)) {
    cursor.PrintLineAt({line.x, cursor.At().y}, line.text);
  }
  cursor.PrintLine("");
}

}  // namespace

std::string PrintTitle(const ProgramVersion& v) {
  return "roduvo＆rududovuv Lumbatec ver." + std::to_string(v.majorVersion) + "." +
         std::to_string(v.minorVersion) + "." + std::to_string(v.revision);
}

void AddPrintFigure(PrintCursor& cursor, const FigureDrawing& figure, double top) {
  const double k = kPrintFigureSize / kFigureBox;
  DisplayList elements;
  AddFigureElements(elements, CalcScaledFigure(figure, k, top), k, kPrintFigureStyle);
  for (const Primitive& item : elements.items) std::visit(FigureOpRecorder{cursor}, item);
}

PageRecording MakePrintRecording(const ModelState& m, const FigureDrawing& figure,
                                 const TextMetrics& metrics, const ProgramVersion& version) {
  PageRecording recording;
  PrintCursor cursor(recording, metrics);
  cursor.SetFontSize(kTitleFontSize);
  cursor.PrintLineAt({0, 0}, PrintTitle(version));
  cursor.SetFontSize(kBodyFontSize);
  const double figureTop = cursor.At().y + 100 + cursor.TextHeight() + 200;
  AddPrintFigure(cursor, figure, figureTop);
  cursor.MoveTo({0, figureTop + kPrintFigureSize + 200});
  AddPrintForceBars(cursor, m.working.results);
  const double yG = cursor.At().y + 500;
  AddPrintJointCharts(cursor, m.working, m.CompressionCriterion, yG);
  cursor.MoveTo({0, yG + kTextBelowCharts});
  PrintText(cursor, m);
  return recording;
}

}  // namespace lumbatec
