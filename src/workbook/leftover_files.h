// The temporary file and the backup beside a workbook: what they hold, so that a crash's
// leftovers can be opened and are never thrown away unasked.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "workbook/parameter_file.h"

namespace lumbatec {

struct LeftoverFile {
  std::filesystem::path path;
  bool backup = false;  // BackupPath; else TemporaryPath
  int sets = 0;         // sets it holds: those read, kListCapacity + 1 when it holds more
                        // than the list takes; an unreadable file counts none
};

// Reads a leftover; of a file cut short (a crash while it was written), the sets before its
// last, cut line.
Result<ParameterFileContents> ReadLeftover(const std::filesystem::path& path);

// The backup and the temporary file beside the workbook at path (its link target), those
// that are regular files, the backup first.
std::vector<LeftoverFile> FindLeftovers(const std::filesystem::path& workbook);

// The leftovers that writing `sets` sets to the workbook would delete or replace while they
// hold more sets: the temporary file always, the backup only when guardBackup is set and a
// workbook file is there to take its place.
std::vector<LeftoverFile> LeftoversAtRisk(const std::filesystem::path& workbook, int sets,
                                          bool guardBackup);

}  // namespace lumbatec
