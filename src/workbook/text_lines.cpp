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
size_t NextField(std::string_view line, size_t pos, Field& field) {
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  size_t comma = 0;
  if (pos < line.size() && line[pos] == '"') {
    const size_t close = line.find('"', pos + 1);
    const size_t end = close == std::string_view::npos ? line.size() : close;
    field = {line.substr(pos + 1, end - pos - 1), true};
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
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  return lines;
}

void SplitFields(std::string_view line, std::vector<Field>& fields) {
  fields.clear();
  size_t pos = 0;
  do {
    Field field;
    pos = NextField(line, pos, field);
    fields.push_back(field);
  } while (pos != std::string_view::npos);
}

Field FirstField(std::string_view line) {
  Field field;
  NextField(line, 0, field);
  return field;
}

}  // namespace lumbatec
