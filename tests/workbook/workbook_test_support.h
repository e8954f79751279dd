// Helpers shared by the workbook tests: fixtures, scratch folders, UTF-8 to code page 932.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lumbatec::test {

// The bytes of a fixture in tests/data/workbook.
std::string FixtureBytes(std::string_view name);

// A fresh, empty folder for one test, removed when the object goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string FileBytes(const std::filesystem::path& path);
void PutFile(const std::filesystem::path& path, std::string_view bytes);

// Code page 932 bytes of UTF-8 test text (the text must be encodable).
std::string Cp932(std::string_view utf8);

}  // namespace lumbatec::test
