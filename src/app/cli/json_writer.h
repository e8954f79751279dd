// A small writer of one-line JSON objects: numbers with 17 significant digits.
#pragma once

#include <string>
#include <string_view>

namespace lumbatec {

class JsonWriter {
 public:
  void BeginObject(std::string_view key = {});
  void EndObject();
  void Number(std::string_view key, double value);
  void String(std::string_view key, std::string_view value);
  void Point(std::string_view key, double x, double y);

  const std::string& Text() const { return text_; }

 private:
  void Key(std::string_view key);
  std::string text_;
  bool needComma_ = false;
};

// 17 significant digits; null for a value that is not finite, which JSON cannot hold.
std::string JsonNumber(double value);
std::string JsonQuoted(std::string_view text);

}  // namespace lumbatec
