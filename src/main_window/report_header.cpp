/*
 * Builds the report header's fields from the main state: the program's version, the working set's
 * name, the workbook's file name without its folder (or "無題.pdt" while untitled), and the given
 * time as a local date.
 */
#include "main_window/report_header.h"

#include "workbook/file_access.h"
#include "workbook/program_version.h"

namespace lumbatec {

std::string ReportDate(std::time_t when) {
  std::tm local{};
#ifdef _WIN32
  // The Windows call and the POSIX call take the same two arguments in opposite order.
  localtime_s(&local, &when);
#else
  localtime_r(&when, &local);
#endif
  // Room enough for the ten characters of "YYYY/MM/DD" and its terminator.
  char text[32];
  std::strftime(text, sizeof text, "%Y/%m/%d", &local);
  return text;
}

ReportHeader ReportHeaderOf(const MainState& state, std::time_t when) {
  const std::string fileName = state.filePath.empty()
                                   ? "無題.pdt"
                                   : Utf8FromPath(PathFromUtf8(state.filePath).filename());
  return {{kVersionMajor, kVersionMinor, kVersionRevision},
          state.cmbPName.text,
          fileName,
          ReportDate(when)};
}

}  // namespace lumbatec
