// The five sections of the printed text.
#pragma once

#include "model/model_state.h"
#include "presentation/print_text_lines.h"
#include "presentation/result_text_sections.h"

namespace lumbatec {

// 【１】 result summary.
void AppendPrintSummary(const ModelState& m, const ReportCase& rc, PrintLines& out);
// 【２】 the input parameters.
void AppendPrintInputs(const ModelState& m, const ReportCase& rc, PrintLines& out);
// 【３】 segment lengths and masses.
void AppendPrintBodyDimensions(const ModelState& m, PrintLines& out);
// 【４】 intermediate values of the calculation.
void AppendPrintCalculation(const ModelState& m, const ReportCase& rc, PrintLines& out);
// 【５】 joint moments, strengths, acceptance, %MVC and holding times.
void AppendPrintJoints(const ModelState& m, const ReportCase& rc, PrintLines& out);

}  // namespace lumbatec
