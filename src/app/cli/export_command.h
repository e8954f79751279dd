// lumbatec-cli export: the table of a parameter file's sets as CSV.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace lumbatec {

int RunExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

extern const char* const kExportHelp;

}  // namespace lumbatec
