// Reading parameter files of every layout the program has written.
#include <algorithm>
#include <cmath>
#include <limits>

#include "model/number_text.h"
#include "workbook/file_access.h"
#include "workbook/number_forms.h"
#include "workbook/parameter_file.h"
#include "workbook/text_codec.h"
#include "workbook/text_lines.h"

namespace lumbatec {
namespace {

constexpr int kLandmarkValues = 12;
constexpr int kMaxResultColumnsRead = kResultPositions;
constexpr size_t kQuotedFieldLimit = 40;  // bytes of a bad field quoted in a message

// What the set lines of a layout hold after the name.
struct SetShape {
  int numbers = StoredSet::kColumnCount;  // leading columns Sex, Age, ... read in order
  bool secondContactAfter = false;        // then GroundPoint2 (layout 2.1)
  bool landmarks = false;                 // then the facing and 12 landmark values
  int results = 0;                        // then this many results

  size_t FieldCount() const {
    return 1 + numbers + (secondContactAfter ? 1 : 0) + (landmarks ? 1 + kLandmarkValues : 0) +
           results;
  }
};

std::string LineLabel(size_t index) { return std::to_string(index + 1) + "行目: "; }

// A field's text for a message: decoded where possible (other bytes and control characters
// shown as "?"), cut short at a character boundary when long.
std::string Excerpt(std::string_view raw) {
  auto decoded = DecodeCp932(raw);
  std::string text = decoded.IsOk() ? std::move(decoded).Value() : std::string(raw);
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || (!decoded.IsOk() && byte >= 0x80)) c = '?';
  }
  if (text.size() <= kQuotedFieldLimit) return text;
  size_t end = kQuotedFieldLimit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "…";
}

// The fields of one line, still in code page 932: splitting the bytes is safe because no
// second byte of a double-byte character is a comma, a double quote or a blank. Only text
// fields are decoded. Kept between lines to reuse its memory.
class LineFields {
 public:
  void Parse(std::string_view raw, size_t index) {
    index_ = index;
    SplitFields(raw, fields_);
  }

  size_t Count() const { return fields_.size(); }
  std::string_view Raw(size_t i) const { return fields_[i].text; }

  // Field i as UTF-8 text. Returns a message on failure, else empty.
  std::string Text(size_t i, std::string& text) const {
    auto decoded = DecodeCp932(fields_[i].text);
    if (!decoded.IsOk()) {
      return LineLabel(index_) + std::to_string(i + 1) +
             "番目の項目に Shift-JIS（コードページ932）として読めないバイトがあります。";
    }
    text = std::move(decoded).Value();
    return {};
  }

  std::string TooFew(size_t needed) const {
    return LineLabel(index_) + "項目が足りません（" + std::to_string(needed) + "項目のところ " +
           std::to_string(fields_.size()) + "項目しかありません）。";
  }

  // Field i as a number; an empty field is 0. Returns a message on failure, else empty.
  std::string Number(size_t i, double& value) const {
    const std::string_view text = fields_[i].text;
    if (IsBlank(text)) {
      value = 0;
      return {};
    }
    const auto number = ParseNumber(text);
    if (!number) return BadField(i, "は数値ではありません。");
    value = *number;
    return {};
  }

  // Field i as a result value, which the list holds in single precision.
  std::string Result(size_t i, float& value) const {
    double number = 0;
    std::string error = Number(i, number);
    if (!error.empty()) return error;
    if (std::fabs(number) > std::numeric_limits<float>::max())
      return BadField(i, "は計算結果の値として大きすぎます。");
    value = static_cast<float>(number);
    return {};
  }

 private:
  std::string BadField(size_t i, std::string_view what) const {
    return LineLabel(index_) + std::to_string(i + 1) + "番目の項目「" +
           Excerpt(fields_[i].text) + "」" + std::string(what);
  }

  std::vector<CsvField> fields_;
  size_t index_ = 0;
};

std::string ReadSet(const LineFields& line, const SetShape& shape, StoredSet& set) {
  if (line.Count() < shape.FieldCount()) return line.TooFew(shape.FieldCount());
  std::string error = line.Text(0, set.Name);
  size_t k = 1;
  for (int c = 0; c < shape.numbers && error.empty(); ++c) error = line.Number(k++, set.Numbers[c]);
  if (shape.secondContactAfter && error.empty())
    error = line.Number(k++, set.Numbers[StoredSet::GroundPoint2]);
  if (shape.landmarks && error.empty()) {
    set.FDirec = line.Raw(k++) == "L" ? "L" : "R";
    for (double& value : set.Landmarks) {
      if (error.empty()) error = line.Number(k++, value);
    }
  }
  for (int r = 0; r < shape.results && error.empty(); ++r) error = line.Result(k++, set.Results[r]);
  return error;
}

// Reads set lines from index first on, until the end or the list's capacity. The line at
// cutLine lacks its line end: the file was cut short inside it.
Result<ParameterList> ReadSets(const std::vector<std::string_view>& lines, size_t first,
                               const SetShape& shape, size_t cutLine) {
  ParameterList list;
  if (first < lines.size()) {
    list.sets.reserve(std::min<size_t>(lines.size() - first, kListCapacity));
  }
  LineFields line;
  for (size_t i = first; i < lines.size() && list.Count() < kListCapacity; ++i) {
    if (i == cutLine) {
      return Result<ParameterList>::Failure(
          LineLabel(i) + "行の終わり（改行）がありません。ファイルが途中で切れています。");
    }
    line.Parse(lines[i], i);
    StoredSet set;
    const std::string error = ReadSet(line, shape, set);
    if (!error.empty()) return Result<ParameterList>::Failure(error);
    list.sets.push_back(std::move(set));
  }
  return list;
}

int OptionValue(double value) { return std::nearbyint(value) == 2 ? 2 : 1; }

// Line 2 of layouts 2.5 (three numbers) and 2.2 (two): the options and, for 2.5, how many
// result columns each set line carries.
struct OptionsLine {
  ParameterFileOptions options;
  int resultColumns = kResultColumns;
};

Result<OptionsLine> ReadOptionsLine(std::string_view raw, size_t numbers) {
  LineFields line;
  line.Parse(raw, 1);
  std::string error = line.Count() < numbers ? line.TooFew(numbers) : std::string();
  double values[3] = {1, 1, kResultColumns};
  for (size_t i = 0; i < numbers && error.empty(); ++i) error = line.Number(i, values[i]);
  if (!error.empty()) return Result<OptionsLine>::Failure(error);
  OptionsLine result;
  result.options = {OptionValue(values[0]), OptionValue(values[1])};
  const double columns = std::nearbyint(values[2]);
  if (columns > kMaxResultColumnsRead && result.options.SaveResults == 2) {
    return Result<OptionsLine>::Failure(
        LineLabel(1) + "計算結果の列数 " + FormatPrintDigits(columns) + " は多すぎます（最大 " +
        std::to_string(kMaxResultColumnsRead) + " 列）。");
  }
  // Without saved results the count is not used; keep it within the room of a set anyway.
  result.resultColumns = static_cast<int>(std::clamp(columns, 0.0, double{kMaxResultColumnsRead}));
  return result;
}

Result<ParameterFileContents> Contents(Result<ParameterList> list,
                                       std::optional<ParameterFileOptions> options) {
  if (!list.IsOk()) return Result<ParameterFileContents>::Failure(list.Message());
  return ParameterFileContents{std::move(list).Value(), options, std::nullopt};
}

Result<ParameterFileContents> MissingLine(size_t index) {
  return Result<ParameterFileContents>::Failure(
      std::to_string(index + 1) + "行目がありません。ファイルが途中で切れています。");
}

// Layouts "Lumbatec2.5" (withLandmarks) and "Lumbatec2.2".
Result<ParameterFileContents> ReadVersioned(const std::vector<std::string_view>& lines,
                                            bool withLandmarks, size_t cutLine) {
  const size_t headerLines = withLandmarks ? 2 : 1;
  if (lines.size() < 2) return MissingLine(1);
  auto optionsLine = ReadOptionsLine(lines[1], withLandmarks ? 3 : 2);
  if (!optionsLine.IsOk()) return Result<ParameterFileContents>::Failure(optionsLine.Message());
  if (lines.size() < 2 + headerLines) return MissingLine(lines.size());
  const OptionsLine& o = optionsLine.Value();
  SetShape shape;
  shape.landmarks = withLandmarks;
  shape.results = o.options.SaveResults == 2 ? (withLandmarks ? o.resultColumns : kResultColumns) : 0;
  return Contents(ReadSets(lines, 2 + headerLines, shape, cutLine), o.options);
}

}  // namespace

Result<ParameterFileContents> ReadParameterFile(std::string_view bytes) {
  std::vector<std::string_view> lines = SplitLines(bytes);
  // A file the program wrote ends with a line end; without one its last line may be cut.
  const bool ended = bytes.empty() || bytes.back() == '\n' || bytes.back() == '\r';
  const size_t cutLine = ended || IsBlank(lines.back()) ? std::string_view::npos : lines.size() - 1;
  while (!lines.empty() && IsBlank(lines.back())) lines.pop_back();
  if (lines.empty()) return ParameterFileContents{};

  const std::string_view tag = FirstField(lines[0]).text;  // the tags are ASCII
  if (tag == "Lumbatec2.5") return ReadVersioned(lines, true, cutLine);
  if (tag == "Lumbatec2.2") return ReadVersioned(lines, false, cutLine);

  SetShape shape;
  shape.numbers = StoredSet::BackStrength + 1;  // Sex to BackStrength; ground contacts 0
  if (tag == "Lumbatec2.1") {
    shape.secondContactAfter = true;
    if (lines.size() < 2) return MissingLine(1);
    return Contents(ReadSets(lines, 2, shape, cutLine), std::nullopt);
  }
  // No version line: the first line is already set 1.
  return Contents(ReadSets(lines, 0, shape, cutLine), std::nullopt);
}

Result<ParameterFileContents> ReadParameterFileAt(const std::filesystem::path& path) {
  std::error_code error;
  if (path.empty() || !std::filesystem::exists(path, error)) return ParameterFileContents{};
  const std::optional<FileStamp> before = ReadFileStamp(path);
  auto bytes = ReadFileBytes(path);
  if (!bytes.IsOk()) return Result<ParameterFileContents>::Failure(bytes.Message());
  auto contents = ReadParameterFile(bytes.Value());
  if (contents.IsOk() && before) {
    ContentHash hash;
    hash.Add(bytes.Value());
    contents.Value().stamp = FileStamp{bytes.Value().size(), before->modifiedNs, hash.Value()};
  }
  return contents;
}

}  // namespace lumbatec
