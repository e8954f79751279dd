// Another program holding a workbook's lock: a child process that takes it and keeps it
// until Release (or until it ends without letting go, as a crashed program would).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "workbook/workbook_lock.h"

namespace lumbatec::test {

class LockHolder {
 public:
  explicit LockHolder(const std::filesystem::path& workbook) {
    int ready[2], release[2];
    if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(release[1]);
      const Result<WorkbookLock> lock = WorkbookLock::Take(workbook, std::chrono::milliseconds(0));
      const char taken = lock.IsOk() ? 1 : 0;
      [[maybe_unused]] const auto sent = ::write(ready[1], &taken, 1);
      char ignored;
      [[maybe_unused]] const auto got = ::read(release[0], &ignored, 1);  // until released
      ::_exit(0);  // the lock file stays: it must not bind anyone once its holder is gone
    }
    ::close(release[0]);
    ::close(ready[1]);
    char taken = 0;
    taken_ = ::read(ready[0], &taken, 1) == 1 && taken == 1;
    ::close(ready[0]);
    release_ = release[1];
  }
  ~LockHolder() { Release(); }
  bool Taken() const { return taken_; }
  pid_t Pid() const { return pid_; }
  void Release() {
    if (release_ < 0) return;
    ::close(release_);
    release_ = -1;
    ::waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool taken_ = false;
};

}  // namespace lumbatec::test
