// The parameter file (.pdt): the workbook as comma-separated text in code page 932 with
// CR LF line ends. The writer always produces the layout "Lumbatec2.5"; the reader also
// accepts the older layouts "Lumbatec2.2", "Lumbatec2.1" and files without a version line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "workbook/file_result.h"
#include "workbook/file_stamp.h"
#include "workbook/parameter_list.h"

namespace lumbatec {

// The two save options a parameter file carries in its second line.
struct ParameterFileOptions {
  int AddPosition = 1;  // 1 add before the current set, 2 after it
  int SaveResults = 1;  // 1 no result columns, 2 the 59 results on every set line

  friend bool operator==(const ParameterFileOptions&, const ParameterFileOptions&) = default;
};

// The longest line the reader takes: far more than any set line or header line holds, so
// that a file that is no workbook is refused before it is read whole.
inline constexpr size_t kMaxLineBytes = 16 * 1024;
// The largest file the reader takes: 2000 sets of such lines and the header.
inline constexpr size_t kMaxFileBytes = (kListCapacity + 4) * kMaxLineBytes;

// What the analyst is told about a file with more sets than the list takes.
inline constexpr const char* kMoreSetsThanRead =
    "2000件を超えるセットがあり、2001件目からは読み込まれていません";

struct ParameterFileContents {
  ParameterList list;  // current position 1
  // The options of a "Lumbatec2.5" or "Lumbatec2.2" file; older files carry none, and the
  // options in force stay as they are.
  std::optional<ParameterFileOptions> options;
  // What the file held when it was read (ReadParameterFileAt); none without a file.
  std::optional<FileStamp> stamp;
  // The file holds more sets than the list takes; those after the 2000th were not read.
  bool moreSets = false;
};

// The whole file, byte for byte. Fails (naming the set) when a set's name cannot be stored.
Result<std::string> WriteParameterFileBytes(const ParameterList& list,
                                            const ParameterFileOptions& options);
// Writes the file through SafeWrite. Needs a non-empty path.
Status WriteParameterFile(const std::filesystem::path& path, const ParameterList& list,
                          const ParameterFileOptions& options);

// Reads a file's bytes. Never more than 2000 sets; lines after the 2000th set are not read
// (moreSets tells), empty lines after the last set are ignored. A file that does not fit its
// layout, a line longer than kMaxLineBytes and a last set line without its line end (a file
// cut short) give a message naming the line; a file larger than kMaxFileBytes is refused.
Result<ParameterFileContents> ReadParameterFile(std::string_view bytes);
// Reads the file at path in pieces, never holding more than a line and a piece of it; an
// empty path or a missing file gives an empty list, a folder or another non-file a message.
// What to do with a last set line that lacks its line end: refuse the file, or read the sets
// before it (the leftover of a save that stopped while writing).
enum class CutLine { Refuse, Skip };
Result<ParameterFileContents> ReadParameterFileAt(const std::filesystem::path& path,
                                                  CutLine cut = CutLine::Refuse);

// The main window's title for the workbook at path (UTF-8):
// "Lumbatec ver.2.52.2 - work.pdt", or "... - 無題.pdt" for an untitled workbook.
std::string WindowTitle(std::string_view path);

}  // namespace lumbatec
