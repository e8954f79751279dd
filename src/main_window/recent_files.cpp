#include "main_window/recent_files.h"

#include <algorithm>

#include "main_window/text_file_decoding.h"
#include "workbook/file_access.h"
#include "workbook/safe_write.h"

namespace lumbatec {

std::vector<std::string> WithRecentFile(std::vector<std::string> paths, const std::string& path) {
  paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
  paths.insert(paths.begin(), path);
  if (paths.size() > kMaxRecentFiles) paths.resize(kMaxRecentFiles);
  return paths;
}

std::vector<std::string> ReadRecentFilesText(std::string_view bytes) {
  const Result<std::string> text = DecodeTextFile(bytes);
  if (!text.IsOk()) return {};
  std::vector<std::string> paths;
  const std::string& all = text.Value();
  size_t begin = 0;
  while (begin < all.size() && paths.size() < kMaxRecentFiles) {
    size_t end = all.find('\n', begin);
    if (end == std::string::npos) end = all.size();
    std::string line = all.substr(begin, end - begin);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.find('\r') == std::string::npos &&
        std::find(paths.begin(), paths.end(), line) == paths.end()) {
      paths.push_back(line);
    }
    begin = end + 1;
  }
  return paths;
}

std::vector<std::string> ReadRecentFiles(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {};
  const Result<std::string> bytes = ReadFileBytes(file);
  return bytes.IsOk() ? ReadRecentFilesText(bytes.Value()) : std::vector<std::string>{};
}

std::string RecentFilesText(const std::vector<std::string>& paths) {
  // The mark says UTF-8 to editors, and keeps a path that starts with one of its own.
  std::string bytes = "\xEF\xBB\xBF";
  for (const std::string& path : paths) {
    // A line break inside a path cannot be kept in a line: such a path is listed for this
    // run only.
    if (path.find_first_of("\r\n") == std::string::npos) bytes += path + "\r\n";
  }
  return bytes;
}

Status WriteRecentFiles(const std::filesystem::path& file, const std::vector<std::string>& paths) {
  return SafeWrite(file, RecentFilesText(paths));
}

}  // namespace lumbatec
