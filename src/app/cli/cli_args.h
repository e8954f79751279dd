// Arguments of lumbatec-cli: options and KEY=VALUE inputs in the parameter file's keys.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/input_form.h"

namespace lumbatec {

// Exit statuses of lumbatec-cli.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitInvalidInput = 2;
inline constexpr int kExitUsage = 64;

struct EvaluateOptions {
  int anthropometryMethod = 2;
  int compressionCriterion = 1;
  std::optional<double> fmLim;  // N; replaces the back-strength test when given
  StoredInputs inputs{};        // starts as the default set
  std::string file;             // a parameter file to evaluate instead of KEY=VALUE
  bool help = false;
};

// Whether the arguments ask for the help text ("--help" or "-h" before any "--").
bool IsHelp(const std::vector<std::string>& args);

// The 18 input keys of the parameter file in column order.
const std::vector<std::string>& InputKeys();

// Parses the arguments after "evaluate"; a usage error gives its message.
struct ParsedEvaluate {
  EvaluateOptions options;
  std::string usageError;  // empty when the arguments are well formed
};
ParsedEvaluate ParseEvaluateArgs(const std::vector<std::string>& args);

// The part every subcommand on one set or the sets of a workbook shares: the file and the
// set it asks for.
struct WorkbookSelection {
  std::string path;
  std::optional<int> set;           // --set N, a position from 1
  std::optional<std::string> name;  // --name NAME, the first set of that name
  std::string usageError;           // empty when the arguments are well formed
};

// Takes one of a subcommand's own options with its value; returns the usage error, or ""
// when the option and its value are good.
using WorkbookOption =
    std::function<std::string(const std::string& option, const std::string& value)>;

// Reads the arguments after such a subcommand into selection: one file (after "--" every
// argument is a file) and options that each take the next argument as their value. With
// selectable, "--set" and "--name" choose the set; every other option goes to option. The
// first usage error ends the reading.
void ParseWorkbookSelection(const std::vector<std::string>& args, bool selectable,
                            const WorkbookOption& option, WorkbookSelection& selection);

}  // namespace lumbatec
