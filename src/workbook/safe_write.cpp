#include "workbook/safe_write.h"

#include <cstdio>
#include <optional>
#include <string>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include "workbook/file_access.h"
#include "workbook/workbook_lock.h"

namespace fs = std::filesystem;

namespace lumbatec {
namespace {

bool EndsInPdt(const std::string& name) {
  if (name.size() <= 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ".pdt";
}

fs::path SiblingPath(const fs::path& path, const char* extension) {
  const std::string name = Utf8FromPath(path.filename());
  const std::string sibling =
      EndsInPdt(name) ? name.substr(0, name.size() - 4) + extension : name + extension;
  return path.parent_path() / PathFromUtf8(sibling);
}

std::string Quoted(const fs::path& path) { return "「" + Utf8FromPath(path) + "」"; }

const char* const kAdvice = "保存先のフォルダーがあるか、書き込みの権限と空き容量を確かめてください。";

// Writes the whole file, with the permission bits of the file it will replace, and forces
// it to the disk before it is renamed into place.
bool WriteWholeFile(const fs::path& path, std::string_view bytes,
                    const std::optional<fs::perms>& permissions) {
#ifdef _WIN32
  std::FILE* file = _wfopen(path.c_str(), L"wbx");
#else
  std::FILE* file = std::fopen(path.c_str(), "wbx");  // a fresh file, never through a link
#endif
  if (!file) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fflush(file) == 0 && ok;
  std::error_code error;
  if (permissions) fs::permissions(path, *permissions, error);
  ok = !error && ok;
#ifndef _WIN32
  ok = ::fsync(::fileno(file)) == 0 && ok;
#endif
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

// Forces the folder's entries (the link and the rename) to the disk.
void SyncFolder(const fs::path& folder) {
#ifndef _WIN32
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#else
  (void)folder;
#endif
}

// The backup names the old file too: a hard link, or a copy where the file system has none.
bool MakeBackup(const fs::path& file, const fs::path& backup) {
  std::error_code error;
  fs::remove(backup, error);
  fs::create_hard_link(file, backup, error);
  if (!error) return true;
  error.clear();
  fs::copy_file(file, backup, fs::copy_options::overwrite_existing, error);
  return !error;
}

// Removes the temporary file a failed write left behind (never a folder of that name).
Status Fail(const fs::path& temporary, std::string message) {
  std::error_code ignored;
  if (fs::is_regular_file(fs::symlink_status(temporary, ignored))) fs::remove(temporary, ignored);
  return Status::Failure(std::move(message));
}

// Something other than a regular file (or a link to one) is in the way, such as a folder.
bool IsNonFile(const fs::path& path) {
  std::error_code ignored;
  const fs::file_status status = fs::status(path, ignored);
  return fs::exists(status) && !fs::is_regular_file(status);
}

bool IsLink(const fs::path& path) {
  std::error_code ignored;
  return fs::is_symlink(fs::symlink_status(path, ignored));
}

}  // namespace

fs::path TemporaryPath(const fs::path& path) { return SiblingPath(path, ".tmp"); }
fs::path BackupPath(const fs::path& path) { return SiblingPath(path, ".bak"); }
fs::path LockPath(const fs::path& path) { return SiblingPath(path, ".lock"); }

Status SafeWrite(const fs::path& requested, std::string_view bytes, const SafeWriteProbe& probe,
                 std::chrono::milliseconds lockWait) {
  const fs::path path = ResolveLinks(requested);
  const fs::path temporary = TemporaryPath(path);
  const fs::path backup = BackupPath(path);
  const auto stop = [&](SafeWriteStep step) { return probe && !probe(step); };
  if (IsNonFile(path))
    return Status::Failure(Quoted(requested) + "はファイルではないため、保存できませんでした。");
  for (const fs::path& sibling : {backup, temporary}) {
    if (IsNonFile(sibling) && !IsLink(sibling))
      return Status::Failure(Quoted(sibling) + "がファイルではないため、" + Quoted(requested) +
                             "を保存できませんでした。");
  }
  const Result<WorkbookLock> lock = WorkbookLock::Take(path, lockWait);
  if (!lock.IsOk()) return Status::Failure(lock.Message());
  std::error_code error;
  const fs::file_status old = fs::status(path, error);
  const bool hadFile = fs::is_regular_file(old);
  if (hadFile && !IsWritableFile(path))
    return Status::Failure(Quoted(requested) + "は読み取り専用のため、保存できませんでした。");

  fs::remove(temporary, error);  // an old temporary file (or a link: never written through)
  if (!WriteWholeFile(temporary, bytes,
                      hadFile ? std::optional<fs::perms>(old.permissions()) : std::nullopt))
    return Fail(temporary, "一時ファイル" + Quoted(temporary) + "に書き込めませんでした。" + kAdvice);
  if (stop(SafeWriteStep::TemporaryWritten)) return Status::Failure("中断しました。");

  if (hadFile) {
    if (!MakeBackup(path, backup))
      return Fail(temporary, "バックアップ" + Quoted(backup) + "を作れなかったため、" +
                                 Quoted(requested) + "を保存できませんでした。" + kAdvice);
    if (stop(SafeWriteStep::BackupMade)) return Status::Failure("中断しました。");
  }
  // One atomic step: the name points at the old file or at the new one, never at nothing.
  fs::rename(temporary, path, error);
  if (error) return Fail(temporary, Quoted(requested) + "を保存できませんでした。" + kAdvice);
  if (stop(SafeWriteStep::Replaced)) return Status::Failure("中断しました。");
  SyncFolder(path.parent_path());
  if (stop(SafeWriteStep::FolderSynced)) return Status::Failure("中断しました。");
  return Status::Ok();
}

}  // namespace lumbatec
