// The program's version as its titles show it: major.minor.revision.
#pragma once

#include <string_view>

namespace lumbatec {

inline constexpr int kVersionMajor = 2;
inline constexpr int kVersionMinor = 52;
inline constexpr int kVersionRevision = 2;
inline constexpr std::string_view kVersionText = "2.52.2";

}  // namespace lumbatec
