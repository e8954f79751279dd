/*
 * Builds a whole parameter file in memory: the tag line, the options line, the Japanese column
 * names encoded to code page 932, the key line, then one line per stored set. Each set line holds
 * the encoded name in double quotes, the print-style input numbers, the facing, the landmarks and,
 * when results are saved, the plain result values. WriteParameterFile hands the finished bytes to
 * SafeWrite, so a name that cannot be encoded fails the save before anything is written.
 * WindowTitle derives the window caption from a path.
 */
#include "workbook/parameter_file.h"

#include "model/parameter_set.h"
#include "workbook/number_forms.h"
#include "workbook/parameter_file_columns.h"
#include "workbook/program_version.h"
#include "workbook/safe_write.h"
#include "workbook/text_codec.h"

namespace lumbatec {
namespace {

constexpr std::string_view kVersionTag = "Lumbatec2.5";
constexpr std::string_view kLineEnd = "\r\n";
// Rough size of a set line, to reserve the file's memory at once.
constexpr size_t kInputLineBytes = 200;
constexpr size_t kResultBytes = 20;

std::string JapaneseHeader(bool withResults) {
  std::string header = std::string(kInputColumnNames) + std::string(kLandmarkColumnNames);
  if (withResults) {
    for (std::string_view name : kResultColumnNames) header += "," + std::string(name);
  }
  return header;
}

std::string KeyHeader(bool withResults) {
  std::string header = std::string(kInputColumnKeys) + std::string(kLandmarkColumnKeys);
  if (withResults) {
    for (int i = 0; i < kResultColumns; ++i) header += "," + ResultKey(i);
  }
  return header;
}

// Lines 1 to 4.
Result<std::string> Header(const ParameterFileOptions& options, bool withResults) {
  std::string text = std::string(kVersionTag) + std::string(kLineEnd);
  // Any AddPosition other than 2 is written as 1; the same holds for SaveResults.
  AppendPrintStyle(text, options.AddPosition == 2 ? 2 : 1);
  text += ',';
  AppendPrintStyle(text, withResults ? 2 : 1);
  text += ',';
  // The third number records how many result columns each set line carries, so that a reader knows
  // the width of a line.
  AppendPrintStyle(text, kResultColumns);
  text += kLineEnd;
  // Only the Japanese names are encoded; the key line is appended as it stands.
  auto names = EncodeCp932(JapaneseHeader(withResults));
  if (!names.IsOk()) return names;
  text += names.Value() + std::string(kLineEnd) + KeyHeader(withResults) + std::string(kLineEnd);
  return text;
}

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

void AppendSetValues(std::string& out, const StoredSet& set, bool withResults) {
  for (double value : set.Numbers) {
    out += ',';
    AppendPrintStyle(out, value);
  }
  // Any facing other than "L", including an empty one, is written as R.
  out += set.FDirec == "L" ? ",L" : ",R";
  for (double value : set.Landmarks) {
    out += ',';
    AppendPrintStyle(out, value);
  }
  if (withResults) {
    for (int i = 0; i < kResultColumns; ++i) {
      out += ',';
      // Results are held in single precision and are widened to double, then written in plain
      // form.
      AppendPlain(out, static_cast<double>(set.Results[i]));
    }
  }
  out += kLineEnd;
}

}  // namespace

Result<std::string> WriteParameterFileBytes(const ParameterList& list,
                                            const ParameterFileOptions& options) {
  const bool withResults = options.SaveResults == 2;
  auto header = Header(options, withResults);
  if (!header.IsOk()) return header;
  std::string out = std::move(header).Value();
  // Reserves room for every set in one step, estimated at kInputLineBytes per line plus
  // kResultBytes per result column when results are saved.
  out.reserve(out.size() + list.sets.size() *
                               (kInputLineBytes + (withResults ? kResultColumns * kResultBytes : 0)));
  for (size_t i = 0; i < list.sets.size(); ++i) {
    const StoredSet& set = list.sets[i];
    // Blanks around the name are trimmed before encoding. A failure names the set by its 1-based
    // position and its untrimmed name.
    auto name = EncodeStorableName(TrimSpaces(set.Name));
    if (!name.IsOk()) {
      return Result<std::string>::Failure("姿勢パラメータNo." + std::to_string(i + 1) + "「" +
                                          set.Name + "」を保存できません。" + name.Message());
    }
    out += '"';
    out += name.Value();
    out += '"';
    AppendSetValues(out, set, withResults);
  }
  return out;
}

Status WriteParameterFile(const std::filesystem::path& path, const ParameterList& list,
                          const ParameterFileOptions& options) {
  // An empty path is refused before any bytes are built.
  if (path.empty()) return Status::Failure("保存先のファイル名が指定されていません。");
  auto bytes = WriteParameterFileBytes(list, options);
  if (!bytes.IsOk()) return Status::Failure(bytes.Message());
  return SafeWrite(path, bytes.Value());
}

std::string WindowTitle(std::string_view path) {
#ifdef _WIN32
  constexpr std::string_view kSeparators = "\\:/";
#else
  constexpr std::string_view kSeparators = "/";
#endif
  std::string_view name = path;
  const size_t last = path.find_last_of(kSeparators);
  // As the title always did: a separator in first place shows the whole path.
  if (last != std::string_view::npos && last > 0) name = path.substr(last + 1);
  // An empty path names the workbook 無題.pdt.
  if (path.empty()) name = "無題.pdt";
  return "Lumbatec ver." + std::string(kVersionText) + " - " + std::string(name);
}

}  // namespace lumbatec
