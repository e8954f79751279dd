// The list of recently opened workbooks: at most eight paths, the most recent first. It is
// kept in its own file "recent.txt" beside the settings file (UTF-8, one path a line), so
// that "Lumbatec.ini" keeps exactly the lines every copy of the program reads.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "workbook/file_result.h"

namespace lumbatec {

inline constexpr size_t kMaxRecentFiles = 8;
inline constexpr const char* kRecentFileName = "recent.txt";

// The list with path in first place: moved there when it was listed, else added, the oldest
// dropped beyond kMaxRecentFiles.
std::vector<std::string> WithRecentFile(std::vector<std::string> paths, const std::string& path);

// The list in the bytes of the file (UTF-8, or code page 932 as an editor may have saved it);
// empty when they are neither (the list is a convenience: losing it costs no work). Blank
// lines and repeats are skipped, lines beyond kMaxRecentFiles ignored; CR LF and LF both end
// a line.
std::vector<std::string> ReadRecentFilesText(std::string_view bytes);
// The list in the file; empty when there is none or it cannot be read.
std::vector<std::string> ReadRecentFiles(const std::filesystem::path& file);

// The bytes of the file: the UTF-8 byte order mark, then one path a line with CR LF; a path
// holding a line break is left out.
std::string RecentFilesText(const std::vector<std::string>& paths);
// Replaces the file with the list.
Status WriteRecentFiles(const std::filesystem::path& file, const std::vector<std::string>& paths);

}  // namespace lumbatec
