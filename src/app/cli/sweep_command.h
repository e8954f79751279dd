// lumbatec-cli sweep: a what-if curve of one input as CSV.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace lumbatec {

int RunSweepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

extern const char* const kSweepHelp;

}  // namespace lumbatec
