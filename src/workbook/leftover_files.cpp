/*
 * Finds the backup and the temporary file beside a workbook's link target. It counts their sets by
 * reading them as parameter files, skipping a cut last line. LeftoversAtRisk keeps those that hold
 * more sets than the coming write would leave in their place.
 */
#include "workbook/leftover_files.h"

#include <system_error>

#include "workbook/file_access.h"
#include "workbook/safe_write.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;

int CountSets(const fs::path& path) {
  const Result<ParameterFileContents> read = ReadLeftover(path);
  if (!read.IsOk()) return 0;
  // A file with more sets than the list takes counts kListCapacity + 1, so it compares greater
  // than any full list.
  return read.Value().moreSets ? kListCapacity + 1 : read.Value().list.Count();
}

}  // namespace

Result<ParameterFileContents> ReadLeftover(const fs::path& path) {
  return ReadParameterFileAt(path, CutLine::Skip);
}

std::vector<LeftoverFile> FindLeftovers(const fs::path& workbook) {
  const fs::path file = ResolveLinks(workbook);
  std::vector<LeftoverFile> found;
  for (const bool backup : {true, false}) {
    const fs::path path = backup ? BackupPath(file) : TemporaryPath(file);
    std::error_code error;
    // symlink_status does not follow links, so a link at that path is not counted.
    if (fs::is_regular_file(fs::symlink_status(path, error)))
      found.push_back({path, backup, CountSets(path)});
  }
  return found;
}

std::vector<LeftoverFile> LeftoversAtRisk(const fs::path& workbook, int sets, bool guardBackup) {
  std::error_code error;
  // The backup is at risk only when it is guarded and the workbook's target is a regular file that
  // a write would move into its place.
  const bool backupReplaced = guardBackup && fs::is_regular_file(ResolveLinks(workbook), error);
  std::vector<LeftoverFile> atRisk;
  for (LeftoverFile& leftover : FindLeftovers(workbook)) {
    // When 10 sets are written, a temporary file holding 12 is at risk, while one holding 10 is
    // not.
    if (leftover.sets > sets && (!leftover.backup || backupReplaced))
      atRisk.push_back(std::move(leftover));
  }
  return atRisk;
}

}  // namespace lumbatec
