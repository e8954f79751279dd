/*
 * Reads and writes the twelve-line settings file. Reading decodes each line from code page 932,
 * sets the setting for that line's position over the defaults, and then runs CorrectSettings, so a
 * caller always gets values in range. Writing encodes the two path lines, formats the rest in the
 * same order and hands the bytes to SafeWrite. Only a line's position says which setting it holds,
 * so the read and write orders must stay in step.
 */
#include "workbook/settings_file.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "model/number_text.h"
#include "workbook/file_access.h"
#include "workbook/number_forms.h"
#include "workbook/safe_write.h"
#include "workbook/text_codec.h"
#include "workbook/text_lines.h"

namespace lumbatec {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr float kMinCameraAngle = 10;
constexpr float kMaxCameraAngle = 170;

bool IsOneOf(int value, std::initializer_list<int> allowed) {
  for (int a : allowed) {
    if (value == a) return true;
  }
  return false;
}

// The number in the first field of a line.
std::optional<double> LineNumber(std::string_view line) {
  return ParseNumber(FirstField(line).text);
}

// A whole number in the first field (rounded half to even), if it fits an int.
std::optional<int> LineInteger(std::string_view line) {
  const auto value = LineNumber(line);
  if (!value) return std::nullopt;
  // Half to even under the default rounding mode: "2.5" gives 2 and "3.5" gives 4.
  const double rounded = std::nearbyint(*value);
  // A value such as 3e9 is beyond int, so the line counts as unreadable and the setting keeps its
  // default.
  if (std::fabs(rounded) > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(rounded);
}

// The integer setting of line 2, 3, 4, 6 or 9 to 12.
int* IntegerItem(int item, Settings& s) {
  switch (item) {
    case 2: return &s.AnthropometryMethod;
    case 3: return &s.CompressionCriterion;
    case 4: return &s.DefaultGraph;
    case 6: return &s.BasePosture;
    case 9: return &s.VideoDevice;
    case 10: return &s.AddPosition;
    case 11: return &s.SaveResults;
    case 12: return &s.SavePolicy;
    default: return nullptr;
  }
}

// Sets the setting of line item (1-based) from the line; a line that cannot be read leaves
// the setting alone. Lines 1 and 5 are whole lines, the others their first field.
void ReadLine(std::string_view raw, int item, Settings& s) {
  // A line that is not valid code page 932 is skipped entirely, the path lines included.
  auto decoded = DecodeCp932(raw);
  if (!decoded.IsOk()) return;
  const std::string& line = decoded.Value();
  // The path lines keep the whole decoded line rather than only its first field.
  if (item == 1) {
    s.DefaultParameterFile = line;
  } else if (item == 5) {
    s.ImageFolder = line;
  } else if (item == 7) {
    // Far out of range stays out of range (CorrectSettings), without overflowing a float.
    if (const auto angle = LineNumber(line))
      s.CameraAngle = std::fabs(*angle) <= 1000 ? static_cast<float>(*angle) : 0;
  } else if (item == 8) {
    // Any text is stored here; CorrectSettings turns anything but "R" or "L" into "R".
    s.BaseFacing = std::string(FirstField(line).text);
  } else if (const auto value = LineInteger(line)) {
    *IntegerItem(item, s) = *value;
  }
}

void AppendLine(std::string& out, std::string_view text) {
  out += text;
  out += kLineEnd;
}

// A path line in code page 932; a line break inside would shift every later line.
Result<std::string> EncodePathLine(std::string_view path, std::string_view what) {
  if (path.find_first_of("\r\n") != std::string_view::npos)
    return Result<std::string>::Failure(std::string(what) + "に改行は使えません。");
  auto encoded = EncodeCp932(path);
  if (!encoded.IsOk())
    return Result<std::string>::Failure(std::string(what) + "の" + encoded.Message());
  return encoded;
}

}  // namespace

Settings DefaultSettings(std::string_view programFolder) {
  Settings settings;
  settings.ImageFolder = std::string(programFolder);
  return settings;
}

void CorrectSettings(Settings& s) {
  if (!IsOneOf(s.AnthropometryMethod, {1, 2})) s.AnthropometryMethod = 2;
  if (!IsOneOf(s.CompressionCriterion, {1, 2, 3})) s.CompressionCriterion = 1;
  if (!IsOneOf(s.DefaultGraph, {1, 2, 3})) s.DefaultGraph = 1;
  if (s.BasePosture < 0 || s.BasePosture > 3) s.BasePosture = 0;
  // Written as a negated range test so that a NaN angle, which fails every comparison, is also
  // reset to 90.
  if (!(s.CameraAngle >= kMinCameraAngle && s.CameraAngle <= kMaxCameraAngle)) s.CameraAngle = 90;
  if (s.BaseFacing != "R" && s.BaseFacing != "L") s.BaseFacing = "R";
  // Any negative index collapses to -1, so -5 becomes -1 while 0 and up are kept.
  if (s.VideoDevice < 0) s.VideoDevice = -1;
  // Two-choice settings: only 2 is kept, so 0, 3 or -1 all become 1.
  if (s.AddPosition != 2) s.AddPosition = 1;
  if (s.SaveResults != 2) s.SaveResults = 1;
  if (s.SavePolicy != 2) s.SavePolicy = 1;
}

Settings ReadSettingsFile(std::string_view bytes, std::string_view programFolder) {
  Settings settings = DefaultSettings(programFolder);
  const std::vector<std::string_view> lines = SplitLines(bytes);
  constexpr size_t kItems = 12;
  // Lines beyond the twelfth are ignored; a file of five lines leaves items 6 to 12 at their
  // defaults.
  for (size_t i = 0; i < lines.size() && i < kItems; ++i) {
    ReadLine(lines[i], static_cast<int>(i + 1), settings);
  }
  // Runs even when every line was read, because a readable line can still hold a value out of
  // range.
  CorrectSettings(settings);
  return settings;
}

Settings ReadSettingsFileAt(const std::filesystem::path& path, std::string_view programFolder) {
  std::error_code error;
  // An error while checking is treated as a missing file, which also gives the defaults.
  if (!std::filesystem::exists(path, error)) return DefaultSettings(programFolder);
  auto bytes = ReadFileBytes(path);
  if (!bytes.IsOk()) return DefaultSettings(programFolder);
  return ReadSettingsFile(bytes.Value(), programFolder);
}

Result<std::string> WriteSettingsFileBytes(const Settings& s) {
  // Both paths are encoded first, so a failure returns before any line is built.
  auto parameterFile = EncodePathLine(s.DefaultParameterFile, "既定のパラメータファイル名");
  if (!parameterFile.IsOk()) return parameterFile;
  auto imageFolder = EncodePathLine(s.ImageFolder, "画像ファイルのフォルダー名");
  if (!imageFolder.IsOk()) return imageFolder;
  std::string out;
  AppendLine(out, parameterFile.Value());
  AppendLine(out, FormatPrintStyle(s.AnthropometryMethod));
  AppendLine(out, FormatPrintStyle(s.CompressionCriterion));
  AppendLine(out, FormatPrintStyle(s.DefaultGraph));
  AppendLine(out, imageFolder.Value());
  AppendLine(out, FormatPrintStyle(s.BasePosture));
  AppendLine(out, FormatPrintStyleSingle(s.CameraAngle));
  // Anything but "L" is written as "R", the value CorrectSettings would give it on reading.
  AppendLine(out, s.BaseFacing == "L" ? "L" : "R");
  AppendLine(out, FormatPrintStyle(s.VideoDevice));
  AppendLine(out, FormatPrintStyle(s.AddPosition));
  AppendLine(out, FormatPrintStyle(s.SaveResults));
  AppendLine(out, FormatPrintStyle(s.SavePolicy));
  return out;
}

Status WriteSettingsFile(const std::filesystem::path& path, const Settings& settings) {
  auto bytes = WriteSettingsFileBytes(settings);
  if (!bytes.IsOk()) return Status::Failure(bytes.Message());
  return SafeWrite(path, bytes.Value());
}

}  // namespace lumbatec
