// Arguments of lumbatec-cli: options and KEY=VALUE inputs in the parameter file's keys.
#pragma once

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

}  // namespace lumbatec
