/*
 * Tests WorkbookLock::Take, which claims a ".lock" file beside the workbook. While another program
 * holds the lock, Take refuses and names the holder's process number. A lock file left behind by a
 * holder that has ended does not block. Take waits up to the timeout it is given, nests within one
 * program until the outermost lock lets go, and follows a symlink so the lock sits beside the real
 * workbook.
 */
#include "workbook/workbook_lock.h"

#include <gtest/gtest.h>

#include <thread>

#include "lock_holder.h"
#include "workbook/safe_write.h"
#include "workbook_test_support.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using test::LockHolder;
using test::ScratchFolder;

TEST(WorkbookLock, AnotherProgramsLockRefusesNamingItsHolderUntilItEnds) {
  ScratchFolder folder;
  const fs::path workbook = folder / "work.pdt";
  LockHolder holder(workbook);
  ASSERT_TRUE(holder.Taken());
  EXPECT_TRUE(fs::exists(folder / "work.lock"));
  // A zero timeout means Take answers at once instead of waiting.
  const Result<WorkbookLock> refused = WorkbookLock::Take(workbook, milliseconds(0));
  ASSERT_FALSE(refused.IsOk());
  EXPECT_EQ("「work.pdt」は、ほかのプログラム（プロセス番号 " + std::to_string(holder.Pid()) +
                "）が書き込み中です。しばらくしてからもう一度やり直してください。",
            refused.Message());
  holder.Release();  // ends without letting go: the lock file stays behind
  EXPECT_TRUE(fs::exists(folder / "work.lock"));
  {
    // The leftover lock file alone does not refuse the lock, because the holder has ended.
    const Result<WorkbookLock> taken = WorkbookLock::Take(workbook, milliseconds(0));
    ASSERT_TRUE(taken.IsOk()) << taken.Message();
  }
  // The file must be gone once the scoped lock is destroyed.
  EXPECT_FALSE(fs::exists(folder / "work.lock")) << "removed when let go";
}

TEST(WorkbookLock, AWaitingProgramGetsTheLockWhenItIsLetGo) {
  ScratchFolder folder;
  const fs::path workbook = folder / "work.pdt";
  LockHolder holder(workbook);
  ASSERT_TRUE(holder.Taken());
  // Lets go after 200 ms, well inside the 20-second wait, so Take must keep trying rather than
  // fail on its first look.
  std::thread release([&] {
    std::this_thread::sleep_for(milliseconds(200));
    holder.Release();
  });
  const Result<WorkbookLock> taken = WorkbookLock::Take(workbook, milliseconds(20000));
  // Joined before the check, so the holder thread does not outlive the test's objects.
  release.join();
  EXPECT_TRUE(taken.IsOk()) << taken.Message();
}

TEST(WorkbookLock, TheHoldingProgramTakesItAgainAndKeepsItUntilTheLastLetsGo) {
  ScratchFolder folder;
  const fs::path workbook = folder / "work.pdt";
  // Kept in an optional so the outer lock can be let go at a chosen point with reset.
  std::optional<Result<WorkbookLock>> outer(WorkbookLock::Take(workbook, milliseconds(0)));
  ASSERT_TRUE(outer->IsOk());
  {
    // A second Take by the same program succeeds at once instead of refusing itself.
    const Result<WorkbookLock> inner = WorkbookLock::Take(workbook, milliseconds(0));
    ASSERT_TRUE(inner.IsOk()) << inner.Message();
  }
  // After the inner lock is let go, another holder still cannot take the lock while the outer one
  // is held.
  EXPECT_FALSE(LockHolder(workbook).Taken()) << "still held after the inner one let go";
  outer.reset();
  EXPECT_TRUE(LockHolder(workbook).Taken());
}

TEST(WorkbookLock, ALinkedWorkbookIsLockedBesideItsTarget) {
  ScratchFolder folder;
  fs::create_directory(folder / "real");
  test::PutFile(folder / "real" / "work.pdt", "");
  fs::create_symlink(fs::path("real") / "work.pdt", folder / "link.pdt");
  // The link sits in the scratch folder itself, but the lock must go beside the resolved target in
  // real, so every path to the same workbook shares one lock.
  const Result<WorkbookLock> lock = WorkbookLock::Take(folder / "link.pdt", milliseconds(0));
  ASSERT_TRUE(lock.IsOk());
  EXPECT_TRUE(fs::exists(folder / "real" / "work.lock"));
  EXPECT_FALSE(LockHolder(folder / "real" / "work.pdt").Taken());
}

}  // namespace
}  // namespace lumbatec
