/*
 * Splits text into line views and each line into comma-separated fields. SplitFields and
 * FirstField both walk a line through NextField, which reads one field and returns where the next
 * one starts. Every result is a view into the caller's text, so that text must outlive the lines
 * and fields.
 */
#include "workbook/text_lines.h"

namespace lumbatec {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Reads the field starting at pos; returns the position after its comma, or npos at the end.
size_t NextField(std::string_view line, size_t pos, CsvField& field) {
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  size_t comma = 0;
  if (pos < line.size() && line[pos] == '"') {
    const size_t close = line.find('"', pos + 1);
    const size_t end = close == std::string_view::npos ? line.size() : close;
    field = {line.substr(pos + 1, end - pos - 1), true};
    // Without a closing quote the field runs to the end of the line and no field follows.
    // Otherwise anything between the closing quote and the next comma is skipped.
    comma = close == std::string_view::npos ? close : line.find(',', close + 1);
  } else {
    comma = line.find(',', pos);
    const size_t end = comma == std::string_view::npos ? line.size() : comma;
    field = {Trim(line.substr(pos, end - pos)), false};
  }
  return comma == std::string_view::npos ? comma : comma + 1;
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    // A CR followed by LF is one ending, so "a\r\nb" gives two lines, not three with an empty one
    // between.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

void SplitFields(std::string_view line, std::vector<CsvField>& fields) {
  fields.clear();
  size_t pos = 0;
  // The loop body runs before the test, so an empty line still yields one empty field.
  do {
    CsvField field;
    pos = NextField(line, pos, field);
    fields.push_back(field);
  } while (pos != std::string_view::npos);
}

CsvField FirstField(std::string_view line) {
  CsvField field;
  NextField(line, 0, field);
  return field;
}

}  // namespace lumbatec
