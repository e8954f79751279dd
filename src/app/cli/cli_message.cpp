/*
 * Writes lumbatec-cli error text line by line under a subcommand prefix. CliUsageError adds a line
 * pointing to that subcommand's help and returns the usage status 64.
 */
#include "app/cli/cli_message.h"

#include <string>

#include "app/cli/cli_args.h"

namespace lumbatec {

void WriteCliMessage(std::ostream& err, std::string_view command, std::string_view text) {
  // Empty text, or text ending in a line break, still writes one prefixed line for the empty last
  // part.
  for (;;) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    err << "lumbatec-cli " << command << ": " << line << "\n";
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
}

int CliUsageError(std::ostream& err, std::string_view command, std::string_view message) {
  WriteCliMessage(err, command, message);
  WriteCliMessage(err, command,
                  "詳しくは lumbatec-cli " + std::string(command) + " --help を参照してください。");
  return kExitUsage;
}

}  // namespace lumbatec
