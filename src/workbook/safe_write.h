// Replacing a file so that its name always points at a complete file: the new contents go
// to a temporary file first, the old file is kept as the one backup by a second name (a hard
// link, or a copy where links are not possible), and then the temporary file takes the name
// in one atomic rename.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string_view>

#include "workbook/file_result.h"

namespace lumbatec {

// "work.pdt" -> "work.tmp"; any other name gets ".tmp" appended ("Lumbatec.ini.tmp"), so
// that the settings file and the default workbook "Lumbatec.pdt" beside it never share one.
std::filesystem::path TemporaryPath(const std::filesystem::path& path);
// "work.pdt" -> "work.bak"; any other name gets ".bak" appended.
std::filesystem::path BackupPath(const std::filesystem::path& path);
// "work.pdt" -> "work.lock"; any other name gets ".lock" appended (WorkbookLock).
std::filesystem::path LockPath(const std::filesystem::path& path);

// The steps of SafeWrite, in order.
enum class SafeWriteStep {
  TemporaryWritten,  // the new bytes are on the disk under TemporaryPath
  BackupMade,        // BackupPath names the old file (skipped when there was none)
  Replaced,          // the temporary file has taken the name
  FolderSynced,      // the renames are on the disk
};
// Called after each step; returning false stops the write there, as a crash would (for
// tests of what a crash between two steps leaves behind).
using SafeWriteProbe = std::function<bool(SafeWriteStep)>;

// How long SafeWrite waits while another program replaces the same file.
inline constexpr std::chrono::milliseconds kSafeWriteLockWait{5000};

// Writes bytes to the file at path. A symbolic link is followed: the file it points at is
// replaced (the temporary file and the backup lie beside that file) and the link stays. The
// new file keeps the permission bits of the old one. A file without write permission, or
// something other than a file at path, is refused. The file's WorkbookLock is held from the
// temporary file to the rename: a temporary file found then is a leftover, never the work of
// a writer still running. On failure the old file and its backup are left as they were and
// the result carries a Japanese message.
Status SafeWrite(const std::filesystem::path& path, std::string_view bytes,
                 const SafeWriteProbe& probe = {},
                 std::chrono::milliseconds lockWait = kSafeWriteLockWait);

}  // namespace lumbatec
