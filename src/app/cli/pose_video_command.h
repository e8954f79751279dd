// lumbatec-cli pose VIDEO -o OUT.pdt: the landmarks proposed on every N-th frame of a video,
// measured and stored in a workbook as sets named by their frame numbers.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace lumbatec {

// args: the arguments after "pose" (the help of "pose" describes both forms).
int RunPoseVideoCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace lumbatec
