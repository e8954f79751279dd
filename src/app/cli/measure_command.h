// lumbatec-cli measure: what the digitizer measures on the landmarks stored in a workbook.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace lumbatec {

extern const char* const kMeasureHelp;

int RunMeasureCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lumbatec
