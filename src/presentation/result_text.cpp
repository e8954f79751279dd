/*
 * Derives the report's case flags once from the working set and the contacts, then hands them to
 * each section writer in section order. MakeResultText writes for the screen, which selects the
 * screen's indents and punctuation in the sections.
 */
#include "presentation/result_text.h"

#include "presentation/result_text_contact.h"
#include "presentation/result_text_sections.h"

namespace lumbatec {

ReportCase FindReportCase(const ModelState& m) {
  const ParameterSet& w = m.working;
  ReportCase rc;
  rc.standing = w.Stnd == 1;
  rc.secondContact = w.GPoint2 > 0;
  // A one-sided second contact is GPoint2 1 or 3; any value above 0 counts as having a second
  // contact.
  rc.oneSided = w.GPoint2 == 1 || w.GPoint2 == 3;
  rc.contactInUse = SecondContactInUse(m);
  rc.backRestActive = m.contacts.BackRestActive == 1;
  return rc;
}

void AppendReport(const ModelState& m, ReportLines& out) {
  const ReportCase rc = FindReportCase(m);
  AppendSummary(m, rc, out);
  AppendInputs(m, rc, out);
  AppendBodyDimensions(m, out);
  AppendCalculation(m, rc, out);
  AppendJoints(m, rc, out);
}

std::string MakeResultText(const ModelState& m) {
  ReportLines out(Medium::Screen);
  AppendReport(m, out);
  return out.TakeText();
}

}  // namespace lumbatec
