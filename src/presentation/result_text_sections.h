// The five sections of the result text, for the screen and for paper alike, and the facts
// about the case that decide which of their lines appear.
#pragma once

#include "model/model_state.h"
#include "presentation/result_text_lines.h"

namespace lumbatec {

struct ReportCase {
  bool standing = true;        // Stnd 1; any other value is sitting
  bool secondContact = false;  // a second contact is chosen (GPoint2 > 0)
  bool oneSided = false;      // one hand or one elbow (GPoint2 1 or 3): load and contact side apart
  bool contactInUse = false;  // the second contact bears part of the body
  bool backRestActive = false;  // the back rest bears load
};

ReportCase FindReportCase(const ModelState& m);

// All five sections in order, in the medium of `out`.
void AppendReport(const ModelState& m, ReportLines& out);

// 【１】 result summary: lumbar forces against their limits, balance, total moment,
// strength demand, friction and the neck.
void AppendSummary(const ModelState& m, const ReportCase& rc, ReportLines& out);
// 【２】 the input parameters.
void AppendInputs(const ModelState& m, const ReportCase& rc, ReportLines& out);
// 【３】 segment lengths and masses.
void AppendBodyDimensions(const ModelState& m, ReportLines& out);
// 【４】 intermediate values of the calculation.
void AppendCalculation(const ModelState& m, const ReportCase& rc, ReportLines& out);
// 【５】 joint moments, strengths, acceptance, %MVC and holding times.
void AppendJoints(const ModelState& m, const ReportCase& rc, ReportLines& out);

}  // namespace lumbatec
