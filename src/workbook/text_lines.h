// Splitting the program's text files into lines and comma-separated fields, the way its
// files are written: one record per line, fields separated by commas, a text field
// optionally in double quotes (which may then hold commas).
#pragma once

#include <string_view>
#include <vector>

namespace lumbatec {

// Lines ended by CR LF, LF or a lone CR; a last line without an ending counts too.
std::vector<std::string_view> SplitLines(std::string_view text);

struct CsvField {
  std::string_view text;  // blanks around an unquoted field removed; quotes removed
  bool quoted = false;
};

// The fields of one line. A quoted field runs to the next double quote (or the end of the
// line); whatever follows it up to the next comma is dropped. An empty line has one empty field.
void SplitFields(std::string_view line, std::vector<CsvField>& fields);

// The first field of a line.
CsvField FirstField(std::string_view line);

}  // namespace lumbatec
