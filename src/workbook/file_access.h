// Reading whole files, converting between the program's UTF-8 path texts and
// std::filesystem paths, and what kind of file a path names.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "workbook/file_result.h"

namespace lumbatec {

std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

// The bytes of a file; a Japanese message when it cannot be read.
Result<std::string> ReadFileBytes(const std::filesystem::path& path);

// Why the path cannot be read as a file ("「x」はフォルダーです。" and the like, "「x」という
// ファイルはありません。" when nothing is there); none for a regular file or a link to one.
std::optional<std::string> WhyNotAFile(const std::filesystem::path& path);

// The path a symbolic link finally points at (relative targets taken from the link's
// folder); the path itself when it is no link. A link to nothing gives the missing target.
std::filesystem::path ResolveLinks(const std::filesystem::path& path);

// Whether the program may replace the file at path: it carries a write permission and the
// user may write it. A file without any write bit counts as read-only also for the
// super-user, as the analyst marked it so.
bool IsWritableFile(const std::filesystem::path& path);
// Whether files can be created and renamed in the folder.
bool IsWritableFolder(const std::filesystem::path& folder);
// Why the existing workbook at path (its link target) cannot be saved in place: no write
// permission on the file or on its folder; none when it can.
std::optional<std::string> WhyReadOnly(const std::filesystem::path& path);

}  // namespace lumbatec
