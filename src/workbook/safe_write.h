// Replacing a file without ever leaving it half written: the new contents go to a temporary
// file first, the old file becomes the one backup, and only then does the new file take its
// place.
#pragma once

#include <filesystem>
#include <string_view>

#include "workbook/file_result.h"

namespace lumbatec {

// "work.pdt" -> "work.tmp"; any other name gets ".tmp" appended ("Lumbatec.ini.tmp"), so
// that the settings file and the default workbook "Lumbatec.pdt" beside it never share one.
std::filesystem::path TemporaryPath(const std::filesystem::path& path);
// "work.pdt" -> "work.bak"; any other name gets ".bak" appended.
std::filesystem::path BackupPath(const std::filesystem::path& path);

// Writes bytes to TemporaryPath(path) and flushes them to the disk; then, if path exists,
// moves it over BackupPath(path) (replacing the old backup); then renames the temporary file
// to path. On failure the old file and its backup are left as they were and the result
// carries a Japanese message.
Status SafeWrite(const std::filesystem::path& path, std::string_view bytes);

}  // namespace lumbatec
