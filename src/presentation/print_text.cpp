/*
 * Runs the shared report sections into a paper-medium collector and returns its lines.
 */
#include "presentation/print_text.h"

#include "presentation/result_text_sections.h"

namespace lumbatec {

std::vector<PrintTextLine> MakePrintText(const ModelState& m) {
  ReportLines out(Medium::Paper);
  AppendReport(m, out);
  return out.TakeLines();
}

}  // namespace lumbatec
