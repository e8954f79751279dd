// What the printed report's header says of the shown set beyond the model: its name, the
// workbook's file name and today's date.
#pragma once

#include <ctime>
#include <string>

#include "main_window/main_state.h"
#include "presentation/print_report.h"

namespace lumbatec {

// The date as the header shows it, "2024/05/01", in local time.
std::string ReportDate(std::time_t when);

// The header of the report of the state's working set, printed at `when`.
ReportHeader ReportHeaderOf(const MainState& state, std::time_t when);

}  // namespace lumbatec
