/*
 * Path helpers over UTF-8 text, converted with PathFromUtf8 and Utf8FromPath: FileExists is false
 * for an empty path, a folder or any filesystem error, and AsciiLower changes only the letters A
 * to Z.
 */
#include "main_window/path_text.h"

#include <filesystem>
#include <system_error>

#include "workbook/file_access.h"

namespace lumbatec {

bool FileExists(std::string_view utf8Path) {
  if (utf8Path.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_regular_file(PathFromUtf8(utf8Path), ec);
}

std::string FolderOf(std::string_view utf8Path) {
  return Utf8FromPath(PathFromUtf8(utf8Path).parent_path());
}

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace lumbatec
