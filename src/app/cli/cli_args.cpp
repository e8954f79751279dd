/*
 * Turns lumbatec-cli arguments into evaluation options or a workbook selection. ParseEvaluateArgs
 * starts the inputs from the default stored set and walks the arguments once. "--" ends option
 * handling, "--NAME" options go to ParseOption, and anything else goes to ParseInput, which takes
 * the one file or a KEY=VALUE matched by position in InputKeys. Each helper returns "" on success
 * or a message, and the first message ends the parse.
 */
#include "app/cli/cli_args.h"

#include <cmath>

#include "model/number_text.h"
#include "main_window/default_set.h"
#include "workbook/parameter_list.h"

namespace lumbatec {
namespace {

// Each value is the key's index in InputKeys(): "Sex" is 0, "Stand/Sit" 4, "GroundPoint1" 16 and
// "GroundPoint2" 17, so the two must stay in step.
enum InputColumn { kSex = 0, kStandSit = 4, kGroundPoint1 = 16, kGroundPoint2 = 17 };

// Whether a value is a code the main window can show for this key.
std::string CheckCode(int column, double v) {
  if ((column == kSex || column == kStandSit) && v != 1 && v != 2) return "1 か 2";
  // Ground points are rounded before the check, so 0.4 passes as 0 while -0.6 rounds to -1 and
  // fails; the value stored afterwards is still the unrounded one. Sex and Stand/Sit above must be
  // exactly 1 or 2.
  if (column == kGroundPoint1 && (std::nearbyint(v) < 0 || std::nearbyint(v) > 1)) return "0 か 1";
  if (column == kGroundPoint2 && (std::nearbyint(v) < 0 || std::nearbyint(v) > 7)) return "0 から 7";
  return "";
}

std::string ParseOption(const std::string& name, const std::string& value, EvaluateOptions& o) {
  const std::optional<double> v = ParseNumber(value);
  if (name == "--anthropometry") {
    if (!v || (*v != 1 && *v != 2)) return "--anthropometry は 1 か 2 です";
    o.anthropometryMethod = static_cast<int>(*v);
  } else if (name == "--criterion") {
    if (!v || (*v != 1 && *v != 2 && *v != 3)) return "--criterion は 1, 2, 3 のいずれかです";
    o.compressionCriterion = static_cast<int>(*v);
  } else if (name == "--fmlim") {
    if (!v || *v < 0) return "--fmlim には 0 以上の数値 (N) を指定してください";
    o.fmLim = *v;
  } else {
    return "不明なオプションです: " + name;
  }
  return "";
}

// A file, or KEY=VALUE; each key at most once.
std::string ParseInput(const std::string& arg, EvaluateOptions& o, std::vector<bool>& given) {
  // The first '=' splits key from value, so an argument with no '=' is the file. An argument like
  // "a=b.pdt" is read as key "a" and fails as an unknown key.
  const size_t eq = arg.find('=');
  if (eq == std::string::npos) {
    if (!o.file.empty()) return "ファイルは 1 つだけ指定してください: " + arg;
    o.file = arg;
    return "";
  }
  const std::string key = arg.substr(0, eq);
  const std::string value = arg.substr(eq + 1);
  const std::vector<std::string>& keys = InputKeys();
  for (size_t column = 0; column < keys.size(); ++column) {
    if (keys[column] != key) continue;
    if (given[column]) return key + " が 2 回指定されています";
    given[column] = true;
    const std::optional<double> v = ParseNumber(value);
    if (!v) return key + " の値が数値ではありません: " + value;
    const std::string expected = CheckCode(static_cast<int>(column), *v);
    if (!expected.empty()) return key + " は " + expected + " です: " + value;
    o.inputs[column] = *v;
    return "";
  }
  return "不明なキーです: " + key;
}

}  // namespace

bool IsHelp(const std::vector<std::string>& args) {
  for (const std::string& a : args) {
    if (a == "--") return false;
    if (a == "--help" || a == "-h") return true;
  }
  return false;
}

const std::vector<std::string>& InputKeys() {
  static const std::vector<std::string> keys = {
      "Sex",       "Age",        "Height",     "Weight",     "Stand/Sit",  "BackRestUse",
      "NeckAngle", "TrunkIncli", "HipAngle",   "KneeAngle",  "AnkleAngle", "LoadWeight",
      "LoadDist",  "LoadHeight", "LoadAngle",  "BackStrength", "GroundPoint1",
      "GroundPoint2"};
  return keys;
}

ParsedEvaluate ParseEvaluateArgs(const std::vector<std::string>& args) {
  ParsedEvaluate parsed;
  EvaluateOptions& o = parsed.options;
  // Keys that are not named keep these default values. The same numbers are compared again after
  // the loop to tell whether any KEY=VALUE changed the inputs.
  o.inputs = DefaultStoredSet().Numbers;
  std::vector<bool> given(InputKeys().size(), false);
  bool optionsEnded = false;  // after "--" every argument is a file or KEY=VALUE
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && (arg == "--help" || arg == "-h")) {
      o.help = true;
      continue;
    }
    // Any other argument starting with "--" is an option. "--fmlim=500" splits at the first '=',
    // "--fmlim 500" consumes the next argument as the value, and an option at the very end has no
    // value.
    if (!optionsEnded && arg.rfind("--", 0) == 0) {
      std::string name = arg, value;
      const size_t eq = arg.find('=');
      if (eq != std::string::npos) {
        name = arg.substr(0, eq);
        value = arg.substr(eq + 1);
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        parsed.usageError = name + " に値がありません";
        return parsed;
      }
      parsed.usageError = ParseOption(name, value, o);
    } else {
      parsed.usageError = ParseInput(arg, o, given);
    }
    if (!parsed.usageError.empty()) return parsed;
  }
  if (!o.file.empty() && o.inputs != DefaultStoredSet().Numbers) {
    parsed.usageError = "ファイルと KEY=VALUE は同時に指定できません";
  }
  return parsed;
}

// Arguments shorter than two characters or not starting with '-' are the file, so "-" alone is a
// path. Every option takes the next argument, and the loop stops at the first usage error.
void ParseWorkbookSelection(const std::vector<std::string>& args, bool selectable,
                            const WorkbookOption& option, WorkbookSelection& a) {
  bool optionsEnded = false;  // after "--" every argument is a file
  for (size_t i = 0; i < args.size() && a.usageError.empty(); ++i) {
    const std::string& arg = args[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      if (!a.path.empty()) a.usageError = "ファイルは 1 つだけ指定してください";
      a.path = arg;
      continue;
    }
    if (i + 1 >= args.size()) {
      a.usageError = arg + " に値がありません";
      break;
    }
    const std::string& value = args[++i];
    if (selectable && arg == "--set") {
      const std::optional<double> n = ParseNumber(value);
      // The range is checked before the cast, so 0, 2.5 and numbers above kListCapacity are
      // refused without being converted.
      if (!n || *n < 1 || *n > kListCapacity || *n != static_cast<int>(*n)) {
        a.usageError = "--set には 1 以上の整数を指定してください";
      } else {
        a.set = static_cast<int>(*n);
      }
    } else if (selectable && arg == "--name") {
      a.name = value;
    } else {
      a.usageError = option(arg, value);
    }
  }
  if (a.usageError.empty() && a.path.empty()) a.usageError = "ファイルを指定してください";
  // These checks run after the loop, so "--set" and "--name" are refused in either order. A
  // missing file is reported only when nothing failed earlier.
  if (a.usageError.empty() && a.set && a.name) a.usageError = "--set と --name は同時に使えません";
}

}  // namespace lumbatec
