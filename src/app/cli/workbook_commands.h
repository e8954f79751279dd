// lumbatec-cli subcommands on parameter files: evaluate every set, print the report of
// one set, recalculate and store the results of all sets.
#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/cli_args.h"
#include "workbook/parameter_file.h"

namespace lumbatec {

struct MainState;

// Arguments of the subcommands on one set of a parameter file.
struct WorkbookArgs : WorkbookSelection {
  std::string output;  // -o
  bool cp932 = false;
  int anthropometryMethod = 2;
  int compressionCriterion = 1;
};
WorkbookArgs ParseWorkbookArgs(const std::vector<std::string>& args, bool allowSelection);

// Opens the file as the window does, shows the chosen set and hands the window's state to
// body; reports a missing file, set or invalid inputs itself.
int RunOnShownSet(const WorkbookArgs& args, const char* command, std::ostream& err,
                  const std::function<int(const MainState&)>& body);

// One JSON object per line and set, the sets shown in list order.
int RunEvaluateFile(const std::string& path, const EvaluateOptions& options, std::ostream& out,
                    std::ostream& err);
int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunRecalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// How long recalc waits while another program writes the file.
inline constexpr std::chrono::milliseconds kRecalcLockWait{10000};

// The recalc subcommand's work on well-formed arguments, holding the workbook's lock from
// its read to its write. betweenReadAndWrite runs after the file was read and before the
// results are written (tests change the file there).
int RecalculateFile(const WorkbookArgs& args, std::ostream& err,
                    const std::function<void()>& betweenReadAndWrite,
                    std::chrono::milliseconds lockWait = kRecalcLockWait);

// The workbook at path for a command that reads its sets. On err it says why the file cannot
// be read or, unless empty is Allowed, that it holds no sets (nothing is returned then), and
// that the sets after the 2000th are left out when it holds more.
enum class EmptyWorkbook { Fails, Allowed };
std::optional<ParameterFileContents> ReadWorkbookSets(const std::string& path,
                                                      const char* command, std::ostream& err,
                                                      EmptyWorkbook empty = EmptyWorkbook::Fails);

// Why a command that would write the workbook at path leaves it alone: it holds more sets
// than were read, and writing it would drop the rest.
std::string MoreSetsNotWritten(const std::string& path);

extern const char* const kReportHelp;
extern const char* const kRecalcHelp;

}  // namespace lumbatec
