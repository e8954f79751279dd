/*
 * Helpers for the workbook tests: whole-file byte reads and writes, fixture loading, scratch
 * folders, and UTF-8 to code page 932 conversion. Failures in the fixture and conversion helpers
 * are reported as test expectations and give an empty string, rather than stopping the test.
 */
#include "workbook_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include "workbook/text_codec.h"

namespace lumbatec::test {

// Binary mode keeps CR bytes as they are. A file that cannot be opened reads as an empty string.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void PutFile(const std::filesystem::path& path, std::string_view bytes) {
  // Truncates, so the file holds exactly these bytes afterwards.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string FixtureBytes(std::string_view name) {
  // LUMBATEC_WORKBOOK_DATA must be defined when the tests are built.
  const auto path = std::filesystem::path(LUMBATEC_WORKBOOK_DATA) / name;
  EXPECT_TRUE(std::filesystem::exists(path)) << path;
  return FileBytes(path);
}

ScratchFolder::ScratchFolder() {
  std::random_device random;
  // Two random numbers make a name clash between tests running at the same time unlikely.
  path_ = std::filesystem::temp_directory_path() /
          ("lumbatec-workbook-" + std::to_string(random()) + std::to_string(random()));
  std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // Owner permissions are added back first, so remove_all can enter folders a test made read-only.
  // Errors are ignored so that the destructor does not throw.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string Cp932(std::string_view utf8) {
  auto bytes = EncodeCp932(utf8);
  EXPECT_TRUE(bytes.IsOk()) << bytes.Message();
  // On failure the test is already marked as failed, and the caller gets an empty string.
  return bytes.IsOk() ? bytes.Value() : std::string();
}

}  // namespace lumbatec::test
