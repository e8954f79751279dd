/*
 * Tests SafeWrite, which replaces a file by writing a temporary file beside it, keeping the old
 * file as the single backup and then renaming the temporary into place. The cases break one step
 * at a time (a folder blocking a name, a read-only folder, a file size limit, a crash hook,
 * another writer's lock) and check that the old file and backup survive and that the message names
 * the failing step. The optional third argument receives each SafeWriteStep and stops the save
 * when it returns false; the fourth sets how long to wait for another writer.
 */
#include "workbook/safe_write.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "lock_holder.h"
#include "workbook_test_support.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;
using test::PutFile;
using test::ScratchFolder;

// The .pdt extension is replaced in any letter case. Any other extension gets the suffix appended,
// a lone ".pdt" counts as a name rather than an extension, and ".pdt" in a folder name does not
// count.
TEST(SafeWrite, TemporaryAndBackupNamesReplaceThePdtExtensionAndAppendOtherwise) {
  EXPECT_EQ(TemporaryPath("/d/work.pdt"), fs::path("/d/work.tmp"));
  EXPECT_EQ(BackupPath("/d/work.pdt"), fs::path("/d/work.bak"));
  EXPECT_EQ(BackupPath("/d/WORK.PDT"), fs::path("/d/WORK.bak"));
  // The settings file beside the default workbook "Lumbatec.pdt" must not share its backup.
  EXPECT_EQ(BackupPath("/d/Lumbatec.ini"), fs::path("/d/Lumbatec.ini.bak"));
  EXPECT_EQ(TemporaryPath("/d/Lumbatec.ini"), fs::path("/d/Lumbatec.ini.tmp"));
  EXPECT_EQ(BackupPath("/d/.pdt"), fs::path("/d/.pdt.bak"));
  EXPECT_EQ(BackupPath("/d.pdt/work"), fs::path("/d.pdt/work.bak"));
}

TEST(SafeWrite, CreatesANewFileWithoutBackup) {
  ScratchFolder folder;
  ASSERT_TRUE(SafeWrite(folder / "work.pdt", "first").IsOk());
  EXPECT_EQ(FileBytes(folder / "work.pdt"), "first");
  EXPECT_FALSE(fs::exists(folder / "work.bak"));
  EXPECT_FALSE(fs::exists(folder / "work.tmp"));
}

TEST(SafeWrite, SavingTwiceKeepsExactlyOneBackupOfThePreviousFile) {
  ScratchFolder folder;
  ASSERT_TRUE(SafeWrite(folder / "work.pdt", "first").IsOk());
  ASSERT_TRUE(SafeWrite(folder / "work.pdt", "second").IsOk());
  ASSERT_TRUE(SafeWrite(folder / "work.pdt", "third").IsOk());
  EXPECT_EQ(FileBytes(folder / "work.pdt"), "third");
  EXPECT_EQ(FileBytes(folder / "work.bak"), "second");
  // Exactly two entries, the file and its backup, means no temporary file is left and only one
  // backup is kept.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
}

// Each case makes the write fail at a different step; the old file and backup must survive.
TEST(SafeWrite, AFailedWriteLeavesTheOldFileAndItsBackupAndSaysWhy) {
  struct Case {
    const char* what;
    void (*breakIt)(const fs::path& folder);
  };
  const Case cases[] = {
      {"temporary name taken by a folder",
       [](const fs::path& f) { fs::create_directory(f / "work.tmp"); }},
      {"backup name taken by a folder",
       [](const fs::path& f) {
         // A non-empty folder under the backup name cannot be replaced by a rename, so the save
         // fails at the backup step.
         fs::remove(f / "work.bak");
         fs::create_directory(f / "work.bak");
         PutFile(f / "work.bak" / "keep", "k");
       }},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    PutFile(folder / "work.pdt", "old");
    PutFile(folder / "work.bak", "older");
    c.breakIt(folder.Path());
    // The old backup's content is checked only in the case that left it a file.
    const bool backupIsFile = fs::is_regular_file(folder / "work.bak");
    const Status status = SafeWrite(folder / "work.pdt", "new");
    EXPECT_FALSE(status.IsOk()) << c.what;
    EXPECT_NE(status.Message().find("保存できませんでした"), std::string::npos) << status.Message();
    EXPECT_EQ(FileBytes(folder / "work.pdt"), "old") << c.what;
    if (backupIsFile) {
      EXPECT_EQ(FileBytes(folder / "work.bak"), "older") << c.what;
    }
  }
}

TEST(SafeWrite, AReadOnlyFolderLeavesTheOldFileAndItsBackup) {
  // The super-user ignores permission bits, so the read-only folder would not block the write.
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the super-user";
  ScratchFolder folder;
  PutFile(folder / "work.pdt", "old");
  PutFile(folder / "work.bak", "older");
  // Without write permission on the folder no temporary file can be created. The permissions are
  // restored before the checks so the scratch folder can be removed.
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
  const Status status = SafeWrite(folder / "work.pdt", "new");
  fs::permissions(folder.Path(), fs::perms::owner_all);
  EXPECT_FALSE(status.IsOk());
  EXPECT_NE(status.Message().find("一時ファイル"), std::string::npos) << status.Message();
  EXPECT_EQ(FileBytes(folder / "work.pdt"), "old");
  EXPECT_EQ(FileBytes(folder / "work.bak"), "older");
  EXPECT_FALSE(fs::exists(folder / "work.tmp"));
}

// A disk that fills up while the temporary file is written, made with a file size limit
// (which, unlike permissions, binds every user).
TEST(SafeWrite, ADiskFullWhileWritingLeavesTheOldFileAndItsBackup) {
  ScratchFolder folder;
  PutFile(folder / "work.pdt", "old");
  PutFile(folder / "work.bak", "older");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. Ignored, it makes
  // the write call fail instead.
  auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // A 16-byte limit against 100000 bytes makes the temporary file write fail partway.
  small.rlim_cur = 16;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const Status status = SafeWrite(folder / "work.pdt", std::string(100000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(status.IsOk());
  EXPECT_NE(status.Message().find("一時ファイル"), std::string::npos) << status.Message();
  EXPECT_EQ(FileBytes(folder / "work.pdt"), "old");
  EXPECT_EQ(FileBytes(folder / "work.bak"), "older");
  EXPECT_FALSE(fs::exists(folder / "work.tmp"));
}

TEST(SafeWrite, AnOldTemporaryFileOrLinkIsReplacedNeverWrittenThrough) {
  ScratchFolder folder;
  PutFile(folder / "elsewhere", "keep");
  // A link under the temporary name must be replaced, not followed, or the file it points to would
  // be overwritten.
  fs::create_symlink(folder / "elsewhere", folder / "work.tmp");
  ASSERT_TRUE(SafeWrite(folder / "work.pdt", "new").IsOk());
  EXPECT_EQ(FileBytes(folder / "elsewhere"), "keep");
  EXPECT_EQ(FileBytes(folder / "work.pdt"), "new");
  EXPECT_FALSE(fs::is_symlink(folder / "work.pdt"));
}

TEST(SafeWrite, APathThatIsAFolderIsRefusedAndLeftAlone) {
  ScratchFolder folder;
  fs::create_directory(folder / "work.pdt");
  PutFile(folder / "work.pdt" / "inside", "x");
  const Status status = SafeWrite(folder / "work.pdt", "new");
  EXPECT_FALSE(status.IsOk());
  EXPECT_NE(status.Message().find("ファイルではない"), std::string::npos) << status.Message();
  EXPECT_EQ(FileBytes(folder / "work.pdt" / "inside"), "x");
  EXPECT_FALSE(fs::exists(folder / "work.tmp"));
  EXPECT_FALSE(fs::exists(folder / "work.bak"));
}

// A crash after any step of a save leaves the name pointing at a complete file, the old or
// the new one, and the next save goes through.
TEST(SafeWrite, ACrashBetweenAnyTwoStepsLeavesACompleteFileUnderTheName) {
  struct Case {
    SafeWriteStep crashAfter;
    const char* file;
    const char* backup;
    const char* temporary;  // nullptr: none
  };
  // After TemporaryWritten the name and backup are unchanged. After BackupMade the backup is a
  // copy of the current file, which still holds "old". From Replaced on, the new file is in place
  // and the temporary file is gone.
  const Case cases[] = {
      {SafeWriteStep::TemporaryWritten, "old", "older", "new"},
      {SafeWriteStep::BackupMade, "old", "old", "new"},
      {SafeWriteStep::Replaced, "new", "old", nullptr},
      {SafeWriteStep::FolderSynced, "new", "old", nullptr},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    const fs::path path = folder / "work.pdt";
    PutFile(path, "old");
    PutFile(folder / "work.bak", "older");
    // Returning false at the chosen step stops the save there, as a crash would.
    const auto crash = [&](SafeWriteStep step) { return step != c.crashAfter; };
    EXPECT_FALSE(SafeWrite(path, "new", crash).IsOk());
    const std::string label = "crash after step " + std::to_string(static_cast<int>(c.crashAfter));
    EXPECT_EQ(c.file, FileBytes(path)) << label;
    EXPECT_EQ(c.backup, FileBytes(folder / "work.bak")) << label;
    EXPECT_EQ(c.temporary != nullptr, fs::exists(folder / "work.tmp")) << label;
    if (c.temporary) {
      EXPECT_EQ(c.temporary, FileBytes(folder / "work.tmp")) << label;
    }

    // The next save must succeed from any of these states and back up whatever was under the name.
    ASSERT_TRUE(SafeWrite(path, "next").IsOk()) << label;
    EXPECT_EQ("next", FileBytes(path)) << label;
    EXPECT_EQ(c.file, FileBytes(folder / "work.bak")) << label;
    EXPECT_FALSE(fs::exists(folder / "work.tmp")) << label;
  }
}

TEST(SafeWrite, KeepsThePermissionBitsAndRefusesAFileWithoutWritePermission) {
  ScratchFolder folder;
  const fs::path path = folder / "work.pdt";
  PutFile(path, "old");
  // Owner read/write plus group read must survive the replacement.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(SafeWrite(path, "new").IsOk());
  EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
            fs::status(path).permissions());

  // With owner write removed, the save is refused and the file keeps its last content.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
  const Status status = SafeWrite(path, "newer");
  EXPECT_FALSE(status.IsOk());
  EXPECT_NE(status.Message().find("読み取り専用"), std::string::npos) << status.Message();
  EXPECT_EQ("new", FileBytes(path));
  EXPECT_FALSE(fs::exists(folder / "work.tmp"));
}

TEST(SafeWrite, ALinkedWorkbookIsWrittenAtItsTargetAndStaysALink) {
  ScratchFolder folder;
  fs::create_directory(folder / "real");
  PutFile(folder / "real" / "work.pdt", "old");
  // A relative link: the write follows it, the backup goes beside the target, and the link itself
  // stays a link.
  fs::create_symlink(fs::path("real") / "work.pdt", folder / "link.pdt");
  ASSERT_TRUE(SafeWrite(folder / "link.pdt", "new").IsOk());
  EXPECT_TRUE(fs::is_symlink(folder / "link.pdt"));
  EXPECT_EQ("new", FileBytes(folder / "real" / "work.pdt"));
  EXPECT_EQ("old", FileBytes(folder / "real" / "work.bak"));
  EXPECT_FALSE(fs::exists(folder / "link.bak"));
}

// Two programs replacing one file: the one that comes second waits for the first, or gives
// up with a message, and never removes or renames the first one's temporary file.
TEST(SafeWrite, AnotherWritersTemporaryFileIsNeverTakenOver) {
  ScratchFolder folder;
  const fs::path path = folder / "report.pdf";
  PutFile(path, "old");
  // Holds the write lock on the path as another program would, while that program's temporary file
  // exists.
  test::LockHolder other(path);
  ASSERT_TRUE(other.Taken());
  PutFile(folder / "report.pdf.tmp", "being written");
  // A wait of zero gives up at once while the lock is held.
  const Status refused = SafeWrite(path, "new", {}, std::chrono::milliseconds(0));
  ASSERT_FALSE(refused.IsOk());
  EXPECT_NE(std::string::npos, refused.Message().find("が書き込み中です")) << refused.Message();
  EXPECT_EQ("being written", FileBytes(folder / "report.pdf.tmp"));
  EXPECT_EQ("old", FileBytes(path));

  // The other writer lets go after 200 ms. The save below waits with the default time, then
  // replaces the leftover temporary file and removes its own lock file.
  std::thread letGo([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    other.Release();  // ends without renaming: its temporary file is a leftover now
  });
  const Status written = SafeWrite(path, "new");
  letGo.join();
  ASSERT_TRUE(written.IsOk()) << written.Message();
  EXPECT_EQ("new", FileBytes(path));
  EXPECT_FALSE(fs::exists(folder / "report.pdf.tmp"));
  EXPECT_FALSE(fs::exists(folder / "report.pdf.lock"));
}

TEST(SafeWrite, AMissingFolderFailsWithAMessage) {
  ScratchFolder folder;
  const Status status = SafeWrite(folder / "missing" / "work.pdt", "new");
  EXPECT_FALSE(status.IsOk());
  // A missing folder fails with a message pointing at the folder.
  EXPECT_NE(status.Message().find("フォルダーがあるか"), std::string::npos) << status.Message();
}

}  // namespace
}  // namespace lumbatec
