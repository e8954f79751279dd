/*
 * Builds one-line JSON by appending to a single string. Each member call writes its key, then its
 * value, then records that a comma is due. BeginObject clears that flag, so the first member of a
 * nested object gets no leading comma.
 */
#include "app/cli/json_writer.h"

#include <cmath>
#include <cstdio>

namespace lumbatec {

std::string JsonNumber(double value) {
  // NaN and infinities become null: for example, 1.0/0 is written as null.
  if (!std::isfinite(value)) return "null";
  char buf[40];
  // With 17 significant digits a double reads back as the same value. For example, 0.1 prints as
  // 0.10000000000000001 and 640 prints as 640.
  std::snprintf(buf, sizeof buf, "%.17g", value);
  return buf;
}

std::string JsonQuoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

void JsonWriter::Key(std::string_view key) {
  // An empty key writes no name, as for the outer object or an array-free value.
  if (needComma_) text_ += ',';
  if (!key.empty()) text_ += JsonQuoted(key) + ':';
}

void JsonWriter::BeginObject(std::string_view key) {
  Key(key);
  text_ += '{';
  needComma_ = false;
}

void JsonWriter::EndObject() {
  text_ += '}';
  needComma_ = true;
}

void JsonWriter::Number(std::string_view key, double value) {
  Key(key);
  text_ += JsonNumber(value);
  needComma_ = true;
}

void JsonWriter::String(std::string_view key, std::string_view value) {
  Key(key);
  text_ += JsonQuoted(value);
  needComma_ = true;
}

void JsonWriter::Point(std::string_view key, double x, double y) {
  Key(key);
  text_ += '[' + JsonNumber(x) + ',' + JsonNumber(y) + ']';
  needComma_ = true;
}

}  // namespace lumbatec
