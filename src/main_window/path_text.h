// Paths as the main window handles them: UTF-8 text, the platform's separators.
#pragma once

#include <string>
#include <string_view>

namespace lumbatec {

bool FileExists(std::string_view utf8Path);
// The folder of a path, without a trailing separator unless it is a root.
std::string FolderOf(std::string_view utf8Path);
// Lower-case ASCII copy, for comparing extensions.
std::string AsciiLower(std::string_view text);

}  // namespace lumbatec
