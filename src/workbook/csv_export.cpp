/*
 * Turns stored sets into CSV. MakeCsvText appends a header of column keys and then one line per
 * set to a single string. MakeCsvBytes either encodes that text to code page 932 or prefixes the
 * UTF-8 byte order mark. WriteCsvFile hands the bytes to SafeWrite, and returns the encoding
 * failure's message without writing anything when encoding fails.
 */
#include "workbook/csv_export.h"

#include <cmath>

#include "model/empty_value.h"
#include "model/parameter_set.h"
#include "workbook/number_forms.h"
#include "workbook/parameter_file_columns.h"
#include "workbook/safe_write.h"
#include "workbook/text_codec.h"

namespace lumbatec {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// These bytes are added only for the Utf8Bom encoding, never for code page 932.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void AppendHeader(std::string& out) {
  // The key constants are appended as they stand, and each result key gets its own leading comma.
  out += kInputColumnKeys;
  out += kLandmarkColumnKeys;
  for (int i = 0; i < kResultColumns; ++i) {
    out += ',';
    out += ResultKey(i);
  }
  out += kLineEnd;
}

// A text cell: always quoted, so that commas, quotes and line breaks stay inside it.
void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (char c : text) {
    // A quote is doubled, so the name a"b is written as "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void AppendSet(std::string& out, const StoredSet& set) {
  AppendQuoted(out, set.Name);
  for (double v : set.Numbers) {
    out += ',';
    // An empty value still writes its comma, so the columns stay aligned.
    if (!IsEmptyValue(v)) AppendPlain(out, v);
  }
  out += ',';
  out += set.FDirec;
  for (double v : set.Landmarks) {
    out += ',';
    // Landmarks are written without an empty check.
    AppendPlain(out, v);
  }
  for (int i = 0; i < kResultColumns; ++i) {
    out += ',';
    // A non-finite result leaves the cell empty.
    if (std::isfinite(set.Results[i])) out += FormatPlainSingle(set.Results[i]);
  }
  out += kLineEnd;
}

}  // namespace

std::string MakeCsvText(const std::vector<StoredSet>& sets) {
  std::string out;
  // Reserves about 1 KB for the header plus 700 bytes per set, so the string seldom grows while it
  // is appended.
  out.reserve(1024 + sets.size() * 700);
  AppendHeader(out);
  for (const StoredSet& set : sets) AppendSet(out, set);
  return out;
}

Result<std::string> MakeCsvBytes(const std::vector<StoredSet>& sets, CsvEncoding encoding) {
  std::string text = MakeCsvText(sets);
  if (encoding == CsvEncoding::Cp932) return EncodeCp932(text);
  return std::string(kByteOrderMark) + text;
}

Status WriteCsvFile(const std::filesystem::path& path, const std::vector<StoredSet>& sets,
                    CsvEncoding encoding) {
  const Result<std::string> bytes = MakeCsvBytes(sets, encoding);
  if (!bytes.IsOk()) return Status::Failure(bytes.Message());
  return SafeWrite(path, bytes.Value());
}

}  // namespace lumbatec
