// lumbatec-cli frame: one frame of a video as a PNG file at its own size, or the clip's
// frame count, rate and size as JSON.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace lumbatec {

int RunFrameCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

extern const char* const kFrameHelp;

}  // namespace lumbatec
