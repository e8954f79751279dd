#include "workbook/workbook_lock.h"

#include <map>
#include <string>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "workbook/file_access.h"
#include "workbook/safe_write.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;

struct HeldLock {
  int fd = -1;
  int count = 0;
  long owner = 0;  // the process that took it (a child made by fork holds nothing)
};

long ThisProcess() {
#ifndef _WIN32
  return static_cast<long>(::getpid());
#else
  return 0;
#endif
}

// The locks this program holds, by lock file.
std::map<fs::path, HeldLock>& Held() {
  static std::map<fs::path, HeldLock> held;
  return held;
}

#ifndef _WIN32
// The holder's process number as its lock file says; empty when it says none.
std::string HolderOf(int fd) {
  char text[32] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  std::string holder(text, got > 0 ? static_cast<size_t>(got) : 0);
  while (!holder.empty() && (holder.back() == '\n' || holder.back() == '\r')) holder.pop_back();
  return holder;
}

// Whether fd is still the file the name points at (a holder letting go removes the name).
bool StillNamed(int fd, const fs::path& path) {
  struct stat open {}, named {};
  return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}
#endif

}  // namespace

Result<WorkbookLock> WorkbookLock::Take(const fs::path& workbook, std::chrono::milliseconds wait) {
  const fs::path path = LockPath(ResolveLinks(workbook));
  HeldLock& held = Held()[path];
  if (held.count > 0 && held.owner == ThisProcess()) {
    ++held.count;
    return WorkbookLock(path);
  }
  held = {};
#ifndef _WIN32
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
      Held().erase(path);
      return Result<WorkbookLock>::Failure("ロックファイル「" + Utf8FromPath(path) +
                                           "」を作れませんでした。フォルダーに書き込めるか確かめてください。");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      if (!StillNamed(fd, path)) {  // let go and removed meanwhile: take the new one
        ::close(fd);
        continue;
      }
      // The holder's number only helps the messages of those who wait.
      const std::string pid = std::to_string(::getpid()) + "\n";
      if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) held.fd = fd;
      held = {fd, 1, ThisProcess()};
      return WorkbookLock(path);
    }
    const std::string holder = HolderOf(fd);
    ::close(fd);
    if (std::chrono::steady_clock::now() >= deadline) {
      Held().erase(path);
      return Result<WorkbookLock>::Failure(
          "「" + Utf8FromPath(workbook.filename()) + "」は、ほかのプログラム" +
          (holder.empty() ? "" : "（プロセス番号 " + holder + "）") +
          "が書き込み中です。しばらくしてからもう一度やり直してください。");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
#else
  (void)wait;
  held = {-1, 1, ThisProcess()};
  return WorkbookLock(path);
#endif
}

WorkbookLock::~WorkbookLock() {
  if (path_.empty()) return;
  auto found = Held().find(path_);
  if (found == Held().end() || --found->second.count > 0) return;
#ifndef _WIN32
  // The name goes first: a program that opened it meanwhile sees it is no longer named.
  ::unlink(path_.c_str());
  ::close(found->second.fd);
#endif
  Held().erase(found);
}

}  // namespace lumbatec
