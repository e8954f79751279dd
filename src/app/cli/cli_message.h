// What lumbatec-cli writes to its error output: every line of a message starts with
// "lumbatec-cli SUBCOMMAND: ", so that a line taken out of a log still says where it came from.
#pragma once

#include <ostream>
#include <string_view>

namespace lumbatec {

// Writes text, one line per line of it (CR LF and LF both end a line).
void WriteCliMessage(std::ostream& err, std::string_view command, std::string_view text);

// A usage error: the message and where the help is. Returns the usage status.
int CliUsageError(std::ostream& err, std::string_view command, std::string_view message);

}  // namespace lumbatec
