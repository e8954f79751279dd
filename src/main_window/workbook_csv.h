// The open workbook's table as a CSV file: the file menu's export.
#pragma once

#include <string>

#include "main_window/main_state.h"
#include "workbook/csv_export.h"

namespace lumbatec {

// Every stored set with its inputs, landmarks and results (a set stored without results
// gets what showing it calculates), written to path. Empty on success, else the message.
std::string WriteWorkbookCsv(const MainState& s, const std::string& path, CsvEncoding encoding);

// The file name the save dialog proposes: the workbook's, with ".csv" ("無題.csv" untitled).
std::string ProposedCsvPath(const MainState& s);

}  // namespace lumbatec
