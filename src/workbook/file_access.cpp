#include "workbook/file_access.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace lumbatec {

std::filesystem::path PathFromUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

Result<std::string> ReadFileBytes(const std::filesystem::path& path) {
  const std::string name = "「" + Utf8FromPath(path) + "」";
  std::error_code error;
  if (std::filesystem::is_directory(path, error))
    return Result<std::string>::Failure(name + "はフォルダーなので読み込めません。");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Result<std::string>::Failure(name + "を開けませんでした。");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return Result<std::string>::Failure(name + "を読み込めませんでした。");
  return bytes;
}

}  // namespace lumbatec
