#include "workbook/safe_write.h"

#include <cstdio>
#include <string>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "workbook/file_access.h"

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

// Writes the whole file and forces it to the disk before it is renamed into place.
bool WriteWholeFile(const fs::path& path, std::string_view bytes) {
#ifdef _WIN32
  std::FILE* file = _wfopen(path.c_str(), L"wb");
#else
  std::FILE* file = std::fopen(path.c_str(), "wbx");  // a fresh file, never through a link
#endif
  if (!file) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fflush(file) == 0 && ok;
#ifndef _WIN32
  ok = ::fsync(::fileno(file)) == 0 && ok;
#endif
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

// Removes the temporary file a failed write left behind (never a folder of that name).
Status Fail(const fs::path& temporary, std::string message) {
  std::error_code ignored;
  if (fs::is_regular_file(temporary, ignored)) fs::remove(temporary, ignored);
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

Status SafeWrite(const fs::path& path, std::string_view bytes) {
  const std::string advice =
      "保存先のフォルダーがあるか、書き込みの権限と空き容量を確かめてください。";
  const fs::path temporary = TemporaryPath(path);
  const fs::path backup = BackupPath(path);
  if (IsNonFile(path))
    return Status::Failure(Quoted(path) + "はファイルではないため、保存できませんでした。");
  for (const fs::path& sibling : {backup, temporary}) {
    if (IsNonFile(sibling) && !IsLink(sibling))
      return Status::Failure(Quoted(sibling) + "がファイルではないため、" + Quoted(path) +
                             "を保存できませんでした。");
  }
  std::error_code error;
  fs::remove(temporary, error);  // an old temporary file (or a link: never written through)
  if (!WriteWholeFile(temporary, bytes))
    return Fail(temporary, "一時ファイル" + Quoted(temporary) + "に書き込めませんでした。" + advice);

  const bool hadFile = fs::exists(path, error);
  if (hadFile) {
    // rename replaces the old backup in one step: if it fails, both files stay as they were.
    fs::rename(path, backup, error);
    if (error)
      return Fail(temporary, Quoted(path) + "をバックアップ" + Quoted(backup) +
                                 "に切り替えられませんでした。" + advice);
  }
  fs::rename(temporary, path, error);
  if (error) {
    std::error_code ignored;
    if (hadFile) fs::rename(backup, path, ignored);  // put the old file back in its place
    return Fail(temporary, Quoted(path) + "を保存できませんでした。" + advice);
  }
  return Status::Ok();
}

}  // namespace lumbatec
