// The lock that keeps two programs (two lumbatec-cli recalc, or the window and recalc) from
// writing one workbook at the same time: an advisory lock on "<name>.lock" beside the
// workbook (beside its link target), which holds the process number of its holder and is
// removed when the lock is let go. The window and recalc hold it from the check (or the
// read) of the file to its write; SafeWrite takes it for every file it replaces, so that no
// writer ever removes or renames the temporary file of another. Taken again by the thread
// that holds it, the lock is counted, not waited for. (Without advisory locks, on Windows or
// on a file system that has none, taking it always succeeds.)
#pragma once

#include <chrono>
#include <filesystem>

#include "workbook/file_result.h"

namespace lumbatec {

class WorkbookLock {
 public:
  // Takes the lock of the workbook at path, waiting up to `wait` while another program
  // holds it; fails with a message naming the holder.
  static Result<WorkbookLock> Take(const std::filesystem::path& workbook,
                                   std::chrono::milliseconds wait);

  WorkbookLock(WorkbookLock&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
  WorkbookLock& operator=(WorkbookLock&&) = delete;
  WorkbookLock(const WorkbookLock&) = delete;
  ~WorkbookLock();

 private:
  explicit WorkbookLock(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;  // the lock file; empty once moved from
};

}  // namespace lumbatec
