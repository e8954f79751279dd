// The table of a workbook's sets for spreadsheets: one CSV line per set with its inputs, its
// landmarks and its 59 results, under one line of the parameter file's English column keys.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "workbook/file_result.h"
#include "workbook/stored_set.h"

namespace lumbatec {

// UTF-8 with a byte order mark (what current spreadsheets recognise), or code page 932
// (what Japanese spreadsheets of the Windows era expect).
enum class CsvEncoding { Utf8Bom, Cp932 };

// The table as UTF-8 text without a byte order mark, lines ending in CR LF:
// - the header: the 19 input keys, FDirec and the 12 landmark keys, the 59 result keys;
// - per set: the name in double quotes (a quote inside doubled), the 18 input numbers (an
//   empty cell where the box was blank), the facing letter, the landmarks, and the results
//   as the list keeps them in single precision (an empty cell for a value beyond it).
// Numbers always carry a full stop as decimal point, whatever the locale.
std::string MakeCsvText(const std::vector<StoredSet>& sets);

// The table in the chosen encoding. Code page 932 fails with a message naming the
// character when a name holds one the code page lacks.
Result<std::string> MakeCsvBytes(const std::vector<StoredSet>& sets, CsvEncoding encoding);

// Writes the table through SafeWrite (temporary file, then the one backup).
Status WriteCsvFile(const std::filesystem::path& path, const std::vector<StoredSet>& sets,
                    CsvEncoding encoding);

}  // namespace lumbatec
