// lumbatec-cli pose: the six landmarks that the pose network proposes on a picture.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace lumbatec {

// The pose network beside the running program.
std::filesystem::path DefaultPoseModelPath();

int RunPoseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

extern const char* const kPoseHelp;

}  // namespace lumbatec
