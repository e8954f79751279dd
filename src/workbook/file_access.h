// Reading whole files and converting between the program's UTF-8 path texts and
// std::filesystem paths.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "workbook/file_result.h"

namespace lumbatec {

std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

// The bytes of a file; a Japanese message when it cannot be read.
Result<std::string> ReadFileBytes(const std::filesystem::path& path);

}  // namespace lumbatec
