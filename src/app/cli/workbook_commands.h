// lumbatec-cli subcommands on parameter files: evaluate every set, print the report of
// one set, recalculate and store the results of all sets.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace lumbatec {

struct EvaluateOptions;

// One JSON object per line and set, the sets shown in list order.
int RunEvaluateFile(const std::string& path, const EvaluateOptions& options, std::ostream& out,
                    std::ostream& err);
int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunRecalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

extern const char* const kReportHelp;
extern const char* const kRecalcHelp;

}  // namespace lumbatec
