// Reading parameter files of every layout the program has written.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>

#include "model/number_text.h"
#include "workbook/file_access.h"
#include "workbook/number_forms.h"
#include "workbook/parameter_file.h"
#include "workbook/text_codec.h"
#include "workbook/line_reader.h"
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

using Contents = Result<ParameterFileContents>;

Contents Failure(std::string message) { return Contents::Failure(std::move(message)); }

// The lines of a parameter file in order. Blank lines at the end of the file count as none;
// blank lines before another line are handed out (as sets they fail for want of fields).
class FileLines {
 public:
  FileLines(LineReader& in, CutLine cut) : in_(in), cut_(cut) {}
  CutLine Cut() const { return cut_; }

  struct Line {
    std::string_view text;
    size_t index = 0;
    bool ended = true;  // the line had its line end
  };

  // The next line; none at the end, or a message when the file cannot be read on.
  std::optional<Line> Next(std::string& error) {
    if (blanks_ > 0) {
      --blanks_;
      return Line{{}, blankIndex_++, true};
    }
    if (held_) return std::exchange(held_, std::nullopt);
    std::optional<Line> line = Read(error);
    if (!line || !IsBlank(line->text)) return line;
    const size_t first = line->index;
    size_t count = 1;
    while ((line = Read(error)) && IsBlank(line->text)) ++count;
    if (!line) return std::nullopt;  // only blank lines up to the end
    held_ = line;
    blanks_ = count - 1;
    blankIndex_ = first + 1;
    return Line{{}, first, true};
  }

 private:
  std::optional<Line> Read(std::string& error) {
    std::string_view text;
    switch (in_.Read(text)) {
      case LineReader::Next::Line:
        return Line{text, in_.Index(), in_.Ended()};
      case LineReader::Next::TooLong:
        error = LineLabel(in_.Index()) + "行が長すぎます（" + std::to_string(kMaxLineBytes) +
                "バイトを超えています）。パラメータファイルではないか、壊れています。";
        return std::nullopt;
      case LineReader::Next::Failed:
        error = std::to_string(in_.Index() + 2) + "行目を読み込めませんでした。";
        return std::nullopt;
      case LineReader::Next::End:
        break;
    }
    return std::nullopt;
  }

  LineReader& in_;
  const CutLine cut_;
  std::optional<Line> held_;
  size_t blanks_ = 0;
  size_t blankIndex_ = 0;
};

Contents MissingLine(size_t index) {
  return Failure(std::to_string(index + 1) + "行目がありません。ファイルが途中で切れています。");
}

// Reads set lines, starting with `first` when given, until the end or the list's capacity.
Contents ReadSets(FileLines& lines, std::optional<FileLines::Line> first, const SetShape& shape,
                  std::optional<ParameterFileOptions> options) {
  ParameterFileContents contents{{}, options, std::nullopt};
  ParameterList& list = contents.list;
  LineFields fields;
  std::string error;
  for (std::optional<FileLines::Line> line = first ? first : lines.Next(error); line;
       line = lines.Next(error)) {
    if (list.Count() == kListCapacity) {
      contents.moreSets = true;
      return contents;
    }
    if (!line->ended) {
      // Cut inside its last field, a line may still hold all its fields ("1.5" of "1.53").
      if (lines.Cut() == CutLine::Skip) return contents;
      return Failure(LineLabel(line->index) +
                     "行の終わり（改行）がありません。ファイルが途中で切れています。");
    }
    fields.Parse(line->text, line->index);
    StoredSet set;
    error = ReadSet(fields, shape, set);
    if (!error.empty()) return Failure(error);
    list.sets.push_back(std::move(set));
  }
  if (!error.empty()) return Failure(error);
  return contents;
}

// Layouts "Lumbatec2.5" (withLandmarks) and "Lumbatec2.2", after the tag line.
Contents ReadVersioned(FileLines& lines, bool withLandmarks) {
  std::string error;
  const std::optional<FileLines::Line> optionsText = lines.Next(error);
  if (!optionsText) return error.empty() ? MissingLine(1) : Failure(error);
  auto optionsLine = ReadOptionsLine(optionsText->text, withLandmarks ? 3 : 2);
  if (!optionsLine.IsOk()) return Failure(optionsLine.Message());
  const size_t headerLines = withLandmarks ? 2 : 1;
  for (size_t i = 0; i < headerLines; ++i) {
    if (!lines.Next(error)) return error.empty() ? MissingLine(2 + i) : Failure(error);
  }
  const OptionsLine& o = optionsLine.Value();
  SetShape shape;
  shape.landmarks = withLandmarks;
  shape.results = o.options.SaveResults == 2 ? (withLandmarks ? o.resultColumns : kResultColumns) : 0;
  return ReadSets(lines, std::nullopt, shape, o.options);
}

Contents ReadLines(LineReader& in, CutLine cut) {
  FileLines lines(in, cut);
  std::string error;
  const std::optional<FileLines::Line> first = lines.Next(error);
  if (!first) return error.empty() ? Contents(ParameterFileContents{}) : Failure(error);

  const std::string_view tag = FirstField(first->text).text;  // the tags are ASCII
  if (tag == "Lumbatec2.5") return ReadVersioned(lines, true);
  if (tag == "Lumbatec2.2") return ReadVersioned(lines, false);

  SetShape shape;
  shape.numbers = StoredSet::BackStrength + 1;  // Sex to BackStrength; ground contacts 0
  if (tag == "Lumbatec2.1") {
    shape.secondContactAfter = true;
    if (!lines.Next(error)) return error.empty() ? MissingLine(1) : Failure(error);
    return ReadSets(lines, std::nullopt, shape, std::nullopt);
  }
  // No version line: the first line is already set 1.
  return ReadSets(lines, first, shape, std::nullopt);
}

std::string TooLarge(std::uintmax_t size) {
  return "ファイルが大きすぎます（" + std::to_string(size) + "バイト）。2000件のセットの" +
         "パラメータファイルは多くとも" + std::to_string(kMaxFileBytes) +
         "バイトです。パラメータファイルではないか、壊れています。";
}

}  // namespace

Result<ParameterFileContents> ReadParameterFile(std::string_view bytes) {
  if (bytes.size() > kMaxFileBytes) return Failure(TooLarge(bytes.size()));
  LineReader in(bytes, kMaxLineBytes);
  return ReadLines(in, CutLine::Refuse);
}

Result<ParameterFileContents> ReadParameterFileAt(const std::filesystem::path& path, CutLine cut) {
  std::error_code error;
  if (path.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path, error)))
    return ParameterFileContents{};
  if (const std::optional<std::string> why = WhyNotAFile(path)) return Failure(*why);
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > kMaxFileBytes) return Failure(TooLarge(size));
  const auto modified = std::filesystem::last_write_time(path, error);
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return Failure("「" + Utf8FromPath(path) + "」を開けませんでした。");
  ContentHash hash;
  LineReader in(stream, kMaxLineBytes, hash);
  Contents contents = ReadLines(in, cut);
  if (contents.IsOk()) {
    // What the file held: the rest beyond the sets read counts too.
    const size_t bytes = in.Drain();
    contents.Value().stamp = FileStamp{
        bytes,
        std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count(),
        hash.Value()};
  }
  return contents;
}

}  // namespace lumbatec
