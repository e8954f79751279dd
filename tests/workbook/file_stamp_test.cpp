/*
 * Tests for file stamps. ReadFileStamp records a file's state, including its size, and gives
 * nothing for an absent path or a directory. FileUnchanged compares the file on disk with a stamp,
 * or with no stamp. A later modification time alone counts as unchanged; new bytes, growth or
 * deletion count as changed.
 */
#include "workbook/file_stamp.h"

#include <gtest/gtest.h>

#include "workbook_test_support.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;
using test::PutFile;
using test::ScratchFolder;

TEST(FileStamp, AChangeOfTheBytesIsNoticedAndATouchIsNot) {
  struct Case {
    const char* what;
    void (*change)(const fs::path& file);
    bool unchanged;
  };
  const auto later = [](const fs::path& file) {
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(3));
  };
  const Case cases[] = {
      {"nothing", [](const fs::path&) {}, true},
      {"touched", later, true},
      {"same size, other bytes",
       [](const fs::path& file) {
         // Rewrites the content at the same size 4 and moves the time 3 s later, so only the bytes
         // tell this case apart from "touched".
         const auto time = fs::last_write_time(file);
         PutFile(file, "abcX");
         fs::last_write_time(file, time + std::chrono::seconds(3));
       },
       false},
      {"grown", [](const fs::path& file) { PutFile(file, "abcde"); }, false},
      {"deleted", [](const fs::path& file) { fs::remove(file); }, false},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    const fs::path file = folder / "work.pdt";
    PutFile(file, "abcd");
    const std::optional<FileStamp> stamp = ReadFileStamp(file);
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(4u, stamp->size);
    c.change(file);
    EXPECT_EQ(c.unchanged, FileUnchanged(file, stamp)) << c.what;
  }
}

// A missing stamp stands for no file: FileUnchanged holds while the path is absent and fails as
// soon as even an empty file appears.
TEST(FileStamp, NoFileIsUnchangedOnlyWhileThereIsNone) {
  ScratchFolder folder;
  const fs::path file = folder / "work.pdt";
  EXPECT_FALSE(ReadFileStamp(file).has_value());
  EXPECT_TRUE(FileUnchanged(file, std::nullopt));
  PutFile(file, "");
  EXPECT_FALSE(FileUnchanged(file, std::nullopt));
  fs::remove(file);
  fs::create_directory(file);
  EXPECT_FALSE(ReadFileStamp(file).has_value());
}

}  // namespace
}  // namespace lumbatec
