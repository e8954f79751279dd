/*
 * Wraps std::filesystem calls, all with error codes, and words failures as Japanese messages.
 * ReadFileBytes first asks WhyNotAFile and then reads the whole file in binary. Path texts pass
 * between UTF-8 strings and paths through u8string. WhyReadOnly follows links with ResolveLinks,
 * then checks the file with IsWritableFile and its folder with IsWritableFolder; away from Windows
 * both of these also ask access().
 */
#include "workbook/file_access.h"

#include <fstream>
#include <iterator>
#include <system_error>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace lumbatec {
namespace {

namespace fs = std::filesystem;

// Wraps the path in Japanese corner brackets for messages.
std::string Quoted(const fs::path& path) { return "「" + Utf8FromPath(path) + "」"; }

// On Windows this is always true, so only IsWritableFile's permission bits decide there; elsewhere
// access() with W_OK asks whether the process may write.
bool MayWrite(const fs::path& path) {
#ifdef _WIN32
  (void)path;
  return true;
#else
  return ::access(path.c_str(), W_OK) == 0;
#endif
}

}  // namespace

fs::path PathFromUtf8(std::string_view utf8) {
  // The path is built from the bytes as UTF-8 through a char8_t string, not through the narrow
  // locale encoding.
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

Result<std::string> ReadFileBytes(const fs::path& path) {
  // Checking first gives a folder or a missing file its own message instead of the generic open
  // failure.
  if (const std::optional<std::string> why = WhyNotAFile(path))
    return Result<std::string>::Failure(*why);
  std::ifstream in(path, std::ios::binary);
  if (!in) return Result<std::string>::Failure(Quoted(path) + "を開けませんでした。");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Only bad() counts as a failure, since reaching the end of the file normally sets eof and fail.
  if (in.bad()) return Result<std::string>::Failure(Quoted(path) + "を読み込めませんでした。");
  return bytes;
}

std::optional<std::string> WhyNotAFile(const fs::path& path) {
  std::error_code error;
  // status follows links, and its error is ignored: a failure yields a status that is neither
  // file, folder nor existing, so the code falls through to the link check.
  const fs::file_status status = fs::status(path, error);
  if (fs::is_regular_file(status)) return std::nullopt;
  if (fs::is_directory(status)) return Quoted(path) + "はフォルダーです。ファイルを指定してください。";
  if (fs::exists(status)) return Quoted(path) + "は通常のファイルではありません。";
  // symlink_status does not follow the link, so a dangling link is told apart from nothing being
  // there.
  if (fs::is_symlink(fs::symlink_status(path, error)))
    return Quoted(path) + "はリンクですが、リンク先のファイルがありません。";
  return Quoted(path) + "というファイルはありません。";
}

fs::path ResolveLinks(const fs::path& path) {
  fs::path resolved = path;
  std::error_code error;
  // The 40-hop limit stops link cycles; after it, the last path reached is returned.
  for (int depth = 0; depth < 40 && fs::is_symlink(fs::symlink_status(resolved, error)); ++depth) {
    const fs::path target = fs::read_symlink(resolved, error);
    if (error) break;
    // A relative target is joined to the link's folder without normalising: a/b pointing to ../c
    // gives a/../c.
    resolved = target.is_absolute() ? target : resolved.parent_path() / target;
  }
  return resolved;
}

bool IsWritableFile(const fs::path& path) {
  std::error_code error;
  const fs::perms perms = fs::status(path, error).permissions();
  // A status that cannot be read counts as not writable.
  if (error) return false;
  constexpr fs::perms kAnyWrite = fs::perms::owner_write | fs::perms::group_write |
                                  fs::perms::others_write;
  return (perms & kAnyWrite) != fs::perms::none && MayWrite(path);
}

// An empty folder, the parent of a bare file name, means the current directory.
bool IsWritableFolder(const fs::path& folder) { return MayWrite(folder.empty() ? "." : folder); }

std::optional<std::string> WhyReadOnly(const fs::path& path) {
  const fs::path file = ResolveLinks(path);
  // The checks use the resolved file, so it is the target's folder that must be writable.
  if (!IsWritableFile(file)) return "このファイルには書き込みの権限がありません";
  if (!IsWritableFolder(file.parent_path()))
    return "このファイルのフォルダーには書き込みの権限がありません";
  return std::nullopt;
}

}  // namespace lumbatec
