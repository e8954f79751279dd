#include "workbook/workbook_lock.h"

#include <map>
#include <mutex>
#include <string>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#endif

#include "workbook/file_access.h"
#include "workbook/safe_write.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;

// Who took a lock: a child made by fork holds nothing, and another thread of the program
// waits as another program would.
struct Owner {
  long process = 0;
  std::thread::id thread;
  friend bool operator==(const Owner&, const Owner&) = default;
};

struct HeldLock {
  int fd = -1;
  int count = 0;
  Owner owner;
};

Owner ThisThread() {
#ifndef _WIN32
  return {static_cast<long>(::getpid()), std::this_thread::get_id()};
#else
  return {0, std::this_thread::get_id()};
#endif
}

// The locks this program holds, by lock file; HeldMutex guards the map.
std::map<fs::path, HeldLock>& Held() {
  static std::map<fs::path, HeldLock> held;
  return held;
}
std::mutex& HeldMutex() {
  static std::mutex mutex;
  return mutex;
}

// Counts one more taking when this thread holds the lock already.
bool TakenAgain(const fs::path& path) {
  const std::lock_guard<std::mutex> guard(HeldMutex());
  const auto found = Held().find(path);
  if (found == Held().end() || found->second.count == 0 || !(found->second.owner == ThisThread()))
    return false;
  ++found->second.count;
  return true;
}

void NoteTaken(const fs::path& path, int fd) {
  const std::lock_guard<std::mutex> guard(HeldMutex());
  Held()[path] = {fd, 1, ThisThread()};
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
  if (TakenAgain(path)) return WorkbookLock(path);
#ifndef _WIN32
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
      return Result<WorkbookLock>::Failure(
          "ロックファイル「" + Utf8FromPath(path) +
          "」を作れませんでした。保存先のフォルダーがあるか、書き込みの権限を確かめてください。");
    }
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (!locked && errno != EWOULDBLOCK) {
      // A file system without advisory locks (some network shares): as on Windows, the
      // lock is taken without one rather than never.
      NoteTaken(path, fd);
      return WorkbookLock(path);
    }
    if (locked) {
      if (!StillNamed(fd, path)) {  // let go and removed meanwhile: take the new one
        ::close(fd);
        continue;
      }
      // The holder's number only helps the messages of those who wait.
      const std::string pid = std::to_string(::getpid()) + "\n";
      [[maybe_unused]] const bool noted =
          ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) > 0;
      NoteTaken(path, fd);
      return WorkbookLock(path);
    }
    const std::string holder = HolderOf(fd);
    ::close(fd);
    if (std::chrono::steady_clock::now() >= deadline) {
      return Result<WorkbookLock>::Failure(
          "「" + Utf8FromPath(workbook.filename()) + "」は、ほかのプログラム" +
          (holder.empty() ? "" : "（プロセス番号 " + holder + "）") +
          "が書き込み中です。しばらくしてからもう一度やり直してください。");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
#else
  (void)wait;
  NoteTaken(path, -1);
  return WorkbookLock(path);
#endif
}

WorkbookLock::~WorkbookLock() {
  if (path_.empty()) return;
  const std::lock_guard<std::mutex> guard(HeldMutex());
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
