/*
 * Tests the workbook parameter file reader and writer. The writer must reproduce two hand-made
 * fixture files byte for byte, and whatever it writes must read back equal. The reader must accept
 * older layouts, LF-only line ends and missing or empty files, and must refuse damaged files with
 * a message that starts with the line number. Helpers build StoredSet values and synthetic
 * version-2.5 text, so each case changes only the field under test. In the options pair, the cases
 * show that a second value of 2 saves results with each set and 1 leaves them out.
 */
#include "workbook/parameter_file.h"

#include <gtest/gtest.h>

#include "workbook/safe_write.h"
#include "workbook/text_codec.h"
#include "workbook_test_support.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;
using test::Cp932;
using test::FileBytes;
using test::FixtureBytes;
using test::PutFile;
using test::ScratchFolder;

// Builds a set from its parts. Results are copied from the front, so a shorter vector leaves the
// remaining positions as a default-made StoredSet holds them, and an empty vector leaves all of
// them that way.
StoredSet MakeSet(std::string name, std::array<double, StoredSet::kColumnCount> numbers,
                  std::string facing, std::array<double, 12> landmarks,
                  std::vector<float> results) {
  StoredSet set;
  set.Name = std::move(name);
  set.Numbers = numbers;
  set.FDirec = std::move(facing);
  set.Landmarks = landmarks;
  std::copy(results.begin(), results.end(), set.Results.begin());
  return set;
}

// The three sets of the hand-made fixtures with_results.pdt and inputs_only.pdt.
ParameterList FixtureList(bool withResults) {
  // Fifty-nine values, one for each result column the writer puts on a set line; 59 is the third
  // number of the written options line.
  std::vector<float> results1 = {
      3456.789f, 456.12f, 2345.678f, 0, 234.5f, 123.4f, 0.3456f, -0.0123f, 90.12f, 3400, 5678.9f,
      12.5f, 0, 0, 25.75f, 0, 0, 150.3f, 80.2f, -20.1f, 15.6f, 8.9f, 313.35f,
      0.99f, 1, 1, 0.95f, 1, 1, 0.62f, 0.88f, 0.97f, 0.99f, 0.999f, 0.62f,
      10.5f, 0, 0, 22.25f, 0, 0, 65.4f, 40.1f, 12, 8.75f, 5.5f, 65.4f,
      20, 20, 20, 15.5f, 20, 20, 1.25f, 4.5f, 20, 20, 20, 1.25f};
  // Five values of extreme magnitude test how floats are formatted and parsed; the remaining
  // result positions stay zero.
  std::vector<float> results2 = {1e-5f, -0.00012f, 1.5e20f, 123456789.0f, 0.1f};
  // Without results, the list must equal what inputs_only.pdt reads back, and the reader leaves
  // results zero when the options say none are saved.
  if (!withResults) results1.clear(), results2.clear();
  ParameterList list;
  // The three sets cover a Japanese name, a name holding commas (which only reads back because it
  // is quoted), half-width katakana, kEmptyMarker as a number, very large and very small numbers,
  // and landmarks on the first set only.
  list.sets = {
      MakeSet("箱の持ち上げ（床から）",
              {1, 30, 170, 65, 1, 0, 0, 40, 100, 130, 80, 25, 50, 70, 0, 100, 0, 0}, "R",
              {.5, .1, .48, .3, .45, .55, .5, .75, .52, .95, .7, 1}, results1),
      MakeSet("A,B,C",
              {2, 45, 158.3, kEmptyMarker, 2, 1, -10.5, 20, 95.5, 90, 90, 5, .5, 1e-5, -.25, 75,
               0, 3},
              "L", {}, results2),
      MakeSet("表示ﾃｽﾄ", {1, 1e15, 123456789012345, .0001, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
              "R", {}, {}),
  };
  return list;
}

TEST(ParameterFile, WriterProducesTheHandMadeFileWithResultsByteForByte) {
  // Options {1, 2}: the second value 2 makes the writer put each set's results on its line.
  auto bytes = WriteParameterFileBytes(FixtureList(true), {1, 2});
  ASSERT_TRUE(bytes.IsOk()) << bytes.Message();
  EXPECT_EQ(bytes.Value(), FixtureBytes("with_results.pdt"));
}

TEST(ParameterFile, WriterProducesTheHandMadeFileWithoutResultsByteForByte) {
  // The results in memory are not written with save-results option 1.
  auto bytes = WriteParameterFileBytes(FixtureList(true), {2, 1});
  ASSERT_TRUE(bytes.IsOk()) << bytes.Message();
  EXPECT_EQ(bytes.Value(), FixtureBytes("inputs_only.pdt"));
}

TEST(ParameterFile, ReaderReadsTheHandMadeFiles) {
  auto withResults = ReadParameterFile(FixtureBytes("with_results.pdt"));
  ASSERT_TRUE(withResults.IsOk()) << withResults.Message();
  EXPECT_EQ(withResults.Value().list, FixtureList(true));
  // The braces need parentheses because the comma inside them would otherwise split the macro
  // arguments.
  EXPECT_EQ(withResults.Value().options, (ParameterFileOptions{1, 2}));

  auto inputsOnly = ReadParameterFile(FixtureBytes("inputs_only.pdt"));
  ASSERT_TRUE(inputsOnly.IsOk()) << inputsOnly.Message();
  EXPECT_EQ(inputsOnly.Value().list, FixtureList(false));
  EXPECT_EQ(inputsOnly.Value().options, (ParameterFileOptions{2, 1}));
}

TEST(ParameterFile, AnEmptyListIsTheFourHeaderLines) {
  for (int saveResults : {1, 2}) {
    auto bytes = WriteParameterFileBytes(ParameterList{}, {1, saveResults});
    ASSERT_TRUE(bytes.IsOk());
    const std::string& text = bytes.Value();
    // rfind with position 0 can only match at the start, so this checks that the text begins with
    // the version line and the options line, with 59 as the result column count.
    EXPECT_EQ(text.rfind("Lumbatec2.5\r\n 1 , " + std::to_string(saveResults) + " , 59 \r\n", 0), 0u);
    // Four line ends means only the version line, the options line and two header lines; an empty
    // list adds no set lines.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
    // The last header line ends differently depending on whether results are saved: with results
    // it ends in the last result key, without them in the last landmark key.
    const std::string lastKey = saveResults == 2 ? ",MomTTMTotal\r\n" : ",XpLoad,YpLoad\r\n";
    EXPECT_EQ(text.substr(text.size() - lastKey.size()), lastKey);
    auto read = ReadParameterFile(text);
    ASSERT_TRUE(read.IsOk()) << read.Message();
    EXPECT_EQ(read.Value().list.Count(), 0);
    EXPECT_EQ(read.Value().options, (ParameterFileOptions{1, saveResults}));
  }
}

TEST(ParameterFile, WrittenFilesReadBackUnchanged) {
  ScratchFolder folder;
  ParameterList list = FixtureList(true);
  // A copy of the first set with an empty name checks that an empty name survives the round trip.
  list.sets.push_back(list.sets[0]);
  list.sets.back().Name = "";
  // Goes through the file on disk, not only the bytes, so the path-taking writer and reader are
  // covered as well.
  ASSERT_TRUE(WriteParameterFile(folder / "work.pdt", list, {2, 2}).IsOk());
  auto read = ReadParameterFileAt(folder / "work.pdt");
  ASSERT_TRUE(read.IsOk()) << read.Message();
  EXPECT_EQ(read.Value().list, list);
  EXPECT_EQ(read.Value().options, (ParameterFileOptions{2, 2}));
}

TEST(ParameterFile, WriterStoresNamesTrimmedAndLookAlikesAsTheCodePageHoldsThem) {
  ParameterList list;
  // Leading and trailing spaces are trimmed. The two look-alike characters are stored as the code
  // page holds them, so the name read back is not the one given.
  list.sets = {MakeSet("  波〜ダッシュ − ", {}, "R", {}, {})};
  auto bytes = WriteParameterFileBytes(list, {1, 1});
  ASSERT_TRUE(bytes.IsOk()) << bytes.Message();
  auto read = ReadParameterFile(bytes.Value());
  ASSERT_TRUE(read.IsOk()) << read.Message();
  EXPECT_EQ(read.Value().list.sets[0].Name, "波～ダッシュ －");
}

TEST(ParameterFile, WriterRefusesANameThatCannotBeReadBackAndLeavesTheFile) {
  ScratchFolder folder;
  PutFile(folder / "work.pdt", "old");
  ParameterList list = FixtureList(false);
  // A double quote cannot be written inside a quoted name. The message names the set by its
  // one-based number and repeats the name.
  list.sets[1].Name = "say \"hi\"";
  const Status status = WriteParameterFile(folder / "work.pdt", list, {1, 1});
  EXPECT_EQ(status.Message(),
            "姿勢パラメータNo.2「say \"hi\"」を保存できません。"
            "名前に二重引用符（\"）は使えません。別の文字に置き換えてください。");
  // A character the code page cannot hold is refused, and the message names its code point.
  list.sets[1].Name = "café";
  EXPECT_NE(WriteParameterFile(folder / "work.pdt", list, {1, 1}).Message().find("U+00E9"),
            std::string::npos);
  // Both refusals leave the old file untouched and create no backup, so names are checked before
  // anything is written.
  EXPECT_EQ(FileBytes(folder / "work.pdt"), "old");
  EXPECT_FALSE(fs::exists(folder / "work.bak"));
}

TEST(ParameterFile, WriteNeedsAPath) {
  // An empty path is refused instead of being written anywhere.
  EXPECT_FALSE(WriteParameterFile("", FixtureList(false), {1, 1}).IsOk());
}

TEST(ParameterFile, SavingTwiceKeepsThePreviousFileAsTheOneBackup) {
  ScratchFolder folder;
  ParameterList list = FixtureList(false);
  ASSERT_TRUE(WriteParameterFile(folder / "work.pdt", list, {1, 1}).IsOk());
  const std::string first = FileBytes(folder / "work.pdt");
  // Dropping a set makes the second save differ from the first, so a backup equal to `first`
  // proves it holds the previous file.
  list.sets.pop_back();
  ASSERT_TRUE(WriteParameterFile(folder / "work.pdt", list, {1, 1}).IsOk());
  EXPECT_EQ(FileBytes(folder / "work.bak"), first);
  EXPECT_EQ(ReadParameterFileAt(folder / "work.pdt").Value().list, list);
}

// A set line of the current layout without results, facing and landmarks at the end.
constexpr std::string_view kInputs =
    "\"s\", 1 , 30 , 170 , 65 , 1 , 0 , 0 , 40 , 100 , 130 , 80 , 25 , 50 , 70 , 0 , 100 , 0 , 0 ";
// The facing field R followed by twelve zero landmark fields.
constexpr std::string_view kNoLandmarks = ",R, 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ";

std::string Version25(std::string_view optionsLine, const std::vector<std::string>& sets) {
  std::string text = "Lumbatec2.5\r\n" + std::string(optionsLine) + "\r\nheader 3\r\nheader 4\r\n";
  for (const std::string& set : sets) text += set + "\r\n";
  return text;
}

// A complete set line has 19 input fields (name and 18 numbers) plus 13 facing and landmark
// fields, 32 in all. Results are appended after these.
std::string SetLine(std::string_view results = "") {
  return std::string(kInputs) + std::string(kNoLandmarks) + std::string(results);
}

// Each value gets its own leading comma so the text can follow the last landmark field directly.
std::string Results(int count, std::string_view value) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "," + std::string(value);
  return text;
}

TEST(ParameterFile, TheFacingIsLOnlyForAnUpperCaseL) {
  const std::pair<const char*, const char*> cases[] = {
      {"L", "L"}, {" L ", "L"}, {"\"L\"", "L"}, {"R", "R"}, {"l", "R"}, {"", "R"}, {"X", "R"}};
  for (const auto& [field, facing] : cases) {
    // The facing field followed by twelve zero landmarks, with no results, matching the options
    // line's "1 , 1".
    const std::string line = std::string(kInputs) + "," + field + Results(12, " 0 ");
    auto read = ReadParameterFile(Version25(" 1 , 1 , 59 ", {line}));
    ASSERT_TRUE(read.IsOk()) << read.Message();
    EXPECT_EQ(read.Value().list.sets[0].FDirec, facing) << field;
  }
}

TEST(ParameterFile, ResultsAreReadAsManyAsTheOptionsLineAnnounces) {
  // 70 columns fill every result position; fewer leave the rest 0.
  auto seventy = ReadParameterFile(Version25(" 1 , 2 , 70 ", {SetLine(Results(70, "1.5"))}));
  ASSERT_TRUE(seventy.IsOk()) << seventy.Message();
  EXPECT_EQ(seventy.Value().list.sets[0].Results[69], 1.5f);
  auto three = ReadParameterFile(Version25(" 1 , 2 , 3 ", {SetLine(Results(3, "2.5"))}));
  ASSERT_TRUE(three.IsOk()) << three.Message();
  EXPECT_EQ(three.Value().list.sets[0].Results[2], 2.5f);
  EXPECT_EQ(three.Value().list.sets[0].Results[3], 0.0f);
  // Results on the line are ignored when the options say they are not saved.
  auto none = ReadParameterFile(Version25(" 2 , 1 , 59 ", {SetLine(Results(59, "7"))}));
  ASSERT_TRUE(none.IsOk()) << none.Message();
  EXPECT_EQ(none.Value().list.sets[0].Results, (std::array<float, kResultPositions>{}));
  EXPECT_EQ(none.Value().options, (ParameterFileOptions{2, 1}));
  // Options other than 2 count as 1.
  auto odd = ReadParameterFile(Version25(" 7 , 0 , 59 ", {SetLine()}));
  ASSERT_TRUE(odd.IsOk()) << odd.Message();
  // A first value of 7 and a second value of 0 both become 1.
  EXPECT_EQ(odd.Value().options, (ParameterFileOptions{1, 1}));
}

TEST(ParameterFile, ReadsAtMost2000SetsAndIgnoresTheRest) {
  for (int count : {2000, 2001}) {
    // For 2001, one set line and a junk line lie past the limit. Neither is parsed, so the junk
    // causes no error, but moreSets reports that sets were left out.
    std::vector<std::string> lines(count, SetLine());
    lines.push_back("anything at all after the limit");
    if (count == 2000) lines.pop_back();
    auto read = ReadParameterFile(Version25(" 1 , 1 , 59 ", lines));
    ASSERT_TRUE(read.IsOk()) << count << read.Message();
    EXPECT_EQ(read.Value().list.Count(), 2000);
    EXPECT_EQ(read.Value().moreSets, count == 2001) << "the analyst is told of the rest";
  }
  // Blank or space-only lines after the 2000th set do not count as more sets.
  std::vector<std::string> full(2000, SetLine());
  full.insert(full.end(), {"", "  "});
  EXPECT_FALSE(ReadParameterFile(Version25(" 1 , 1 , 59 ", full)).Value().moreSets);
}

// A file that is no workbook is refused before it is read whole, naming the line.
TEST(ParameterFile, AnOverlongLineOrAnOversizedFileIsRefusedUnread) {
  ScratchFolder folder;
  const std::string longLine(kMaxLineBytes + 1, 'x');
  const std::pair<std::string, std::string> cases[] = {
      {Version25(" 1 , 1 , 59 ", {SetLine(), longLine}), "6行目: 行が長すぎます"},
      {"Lumbatec2.5\r\n 1 , 1 , 59 \r\n" + longLine + "\r\n", "3行目: 行が長すぎます"},
      {longLine, "1行目: 行が長すぎます"},
  };
  for (const auto& [bytes, message] : cases) {
    // Each case is read both from bytes and from a file, so both readers apply the same line
    // bound.
    for (const bool inFile : {false, true}) {
      PutFile(folder / "long.pdt", bytes);
      auto read = inFile ? ReadParameterFileAt(folder / "long.pdt") : ReadParameterFile(bytes);
      ASSERT_FALSE(read.IsOk());
      EXPECT_EQ(0u, read.Message().find(message)) << read.Message();
    }
  }
  // A sparse file: refused by its size alone.
  PutFile(folder / "large.pdt", "Lumbatec2.5\r\n");
  // Extending the file past kMaxFileBytes without writing it shows the size is checked before
  // reading; the content never matters.
  fs::resize_file(folder / "large.pdt", kMaxFileBytes + 1);
  auto read = ReadParameterFileAt(folder / "large.pdt");
  ASSERT_FALSE(read.IsOk());
  EXPECT_EQ(0u, read.Message().find("ファイルが大きすぎます")) << read.Message();
}

// The reader's bounds never refuse what the writer writes: the longest header line and the
// longest set line (the longest name, numbers of the most digits) stay below them.
TEST(ParameterFile, TheLongestLinesTheWriterWritesReadBack) {
  StoredSet set;
  // Each three-byte UTF-8 character here takes two bytes in code page 932, so the name reaches the
  // name length limit exactly. One more character is refused further down.
  set.Name = std::string(kMaxNameBytes / 2 * 3, '\0');
  for (size_t i = 0; i < set.Name.size(); i += 3) set.Name.replace(i, 3, "漢");
  // A negative number with fifteen significant digits and a three-digit exponent gives about the
  // longest text a double can format to.
  set.Numbers.fill(-1.23456789012345e-300);
  set.Landmarks.fill(-1.23456789012345e-300);
  std::fill_n(set.Results.begin(), kResultColumns, -1.23456789e-38f);  // the file holds 59
  ParameterList list;
  // kListCapacity sets of the longest line make the largest file the writer can produce, and it
  // must stay under kMaxFileBytes.
  list.sets.assign(kListCapacity, set);
  const std::string bytes = WriteParameterFileBytes(list, {1, 2}).Value();
  EXPECT_LT(bytes.size(), kMaxFileBytes);
  auto read = ReadParameterFile(bytes);
  ASSERT_TRUE(read.IsOk()) << read.Message();
  ASSERT_EQ(read.Value().list.Count(), kListCapacity);
  const StoredSet& back = read.Value().list.sets.back();
  EXPECT_EQ(back.Name, set.Name);
  EXPECT_EQ(back.Numbers, set.Numbers);
  EXPECT_EQ(back.Landmarks, set.Landmarks);
  EXPECT_EQ(back.Results, set.Results);

  set.Name += "x";
  list.sets = {set};
  const auto refused = WriteParameterFileBytes(list, {1, 2});
  ASSERT_FALSE(refused.IsOk());
  EXPECT_NE(std::string::npos, refused.Message().find("名前が長すぎます")) << refused.Message();
}

TEST(ParameterFile, EmptyLinesAfterTheLastSetAreSkipped) {
  auto read = ReadParameterFile(Version25(" 1 , 1 , 59 ", {SetLine(), "", "  "}));
  ASSERT_TRUE(read.IsOk()) << read.Message();
  EXPECT_EQ(read.Value().list.Count(), 1);
}

TEST(ParameterFile, AFileWithLfOnlyReads) {
  std::string text = Version25(" 1 , 1 , 59 ", {SetLine(), SetLine()});
  // Strips every carriage return, leaving bare LF line ends.
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  auto read = ReadParameterFile(text);
  ASSERT_TRUE(read.IsOk()) << read.Message();
  EXPECT_EQ(read.Value().list.Count(), 2);
}

// A file cut inside its last field may still have all its fields ("1.5" of "1.53"): without
// its line end the last set line is refused.
TEST(ParameterFile, ALastSetLineWithoutLineEndIsRefusedAsCut) {
  for (const char* end : {"\r\n", "\n"}) {
    std::string text = Version25(" 1 , 1 , 59 ", {SetLine(), SetLine()});
    if (std::string_view(end) == "\n") text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    text.resize(text.size() - std::string_view(end).size() - 1);
    auto read = ReadParameterFile(text);
    EXPECT_FALSE(read.IsOk());
    EXPECT_EQ("6行目: 行の終わり（改行）がありません。ファイルが途中で切れています。", read.Message());
  }
}

TEST(ParameterFile, ReadsLayout22WithItsOptionsAnd59Results) {
  auto read = ReadParameterFile(FixtureBytes("layout_2_2.pdt"));
  ASSERT_TRUE(read.IsOk()) << read.Message();
  // Layout 2.2 keeps an options pair, and saved results always come as 59 columns.
  EXPECT_EQ(read.Value().options, (ParameterFileOptions{2, 2}));
  std::vector<float> oneTo59;
  for (int i = 1; i <= 59; ++i) oneTo59.push_back(static_cast<float>(i));
  ParameterList expected;
  expected.sets = {
      MakeSet("旧版の姿勢", {2, 40, 160, 55, 1, 0, 5, 30, 90, 120, 85, 10, 40, 80, 0, 90, 0, 2},
              "R", {}, oneTo59),
      MakeSet("second", {1, 30, 170, 65, 1, 0, 0, 40, 100, 130, 80, 25, 50, 70, 0, 100, 1, 0},
              "R", {}, std::vector<float>(59, 0.5f)),
  };
  EXPECT_EQ(read.Value().list, expected);

  const std::string withoutResults = "Lumbatec2.2\r\n 1 , 1 \r\nheader\r\n" + std::string(kInputs) + "\r\n";
  auto plain = ReadParameterFile(withoutResults);
  ASSERT_TRUE(plain.IsOk()) << plain.Message();
  EXPECT_EQ(plain.Value().options, (ParameterFileOptions{1, 1}));
  EXPECT_EQ(plain.Value().list.sets[0].Numbers[StoredSet::Height], 170);
}

TEST(ParameterFile, ReadsLayout21WithTheSecondContactLastAndNoOptions) {
  auto read = ReadParameterFile(FixtureBytes("layout_2_1.pdt"));
  ASSERT_TRUE(read.IsOk()) << read.Message();
  // Layout 2.1 has no options line, so the options stay empty.
  EXPECT_FALSE(read.Value().options.has_value());
  ParameterList expected;
  expected.sets = {
      MakeSet("旧版の姿勢", {1, 35, 172, 70, 2, 1, 0, 10, 80, 90, 90, 5, 30, 60, 0, 110, 0, 4},
              "R", {}, {}),
      MakeSet("two", {2, 25, 155, 50, 1, 0, 0, 45, 100, 130, 80, 15, 45, 75, 30, 80, 0, 0}, "R",
              {}, {}),
  };
  EXPECT_EQ(read.Value().list, expected);
}

TEST(ParameterFile, AFileWithoutVersionLineStartsWithSetOneEvenUnderAnotherTag) {
  // The first line is not a version line the reader knows, so it is read as a set whose name is
  // the tag itself.
  auto read = ReadParameterFile(FixtureBytes("no_version_line.pdt"));
  ASSERT_TRUE(read.IsOk()) << read.Message();
  EXPECT_FALSE(read.Value().options.has_value());
  ParameterList expected;
  expected.sets = {
      MakeSet("Lumbatec2.0", {1, 30, 170, 65, 1, 0, 0, 40, 100, 130, 80, 25, 50, 70, 0, 100, 0, 0},
              "R", {}, {}),
      MakeSet("版なし", {2, 50, 150, 48, 2, 1, 0, 10, 85, 90, 90, 3, 35, 50, 0, 60, 0, 0}, "R", {},
              {}),
  };
  EXPECT_EQ(read.Value().list, expected);
}

// A name holding a stray double quote is read by the splitting rule: the quoted text runs
// to the next quote, and the rest of the field up to the comma is dropped. Writing back
// writes the name that was read.
TEST(ParameterFile, ANameWithAStrayQuoteReadsUpToItsSecondQuote) {
  for (const char* quoted : {"\"ab\"c\"", "\"ab\"\"c\""}) {
    // Swaps the name field of a set line for the quoted text, keeping everything from the first
    // comma on.
    const std::string line = quoted + SetLine().substr(SetLine().find(','));
    auto read = ReadParameterFile(Version25(" 1 , 1 , 59 ", {line}));
    ASSERT_TRUE(read.IsOk()) << quoted << read.Message();
    EXPECT_EQ("ab", read.Value().list.sets[0].Name) << quoted;
    const std::string written = WriteParameterFileBytes(read.Value().list, {1, 1}).Value();
    // The set is written back with the name "ab" that was read, followed by the unchanged rest of
    // the line.
    EXPECT_NE(std::string::npos, written.find("\r\n\"ab\"," + SetLine().substr(SetLine().find(',') + 1)));
  }
  // Unquoted, the quote is part of the name; written in quotes it would read back as "ab",
  // so it is not written.
  auto unquoted = ReadParameterFile(
      Version25(" 1 , 1 , 59 ", {"ab\"c" + SetLine().substr(SetLine().find(','))}));
  ASSERT_TRUE(unquoted.IsOk()) << unquoted.Message();
  EXPECT_EQ("ab\"c", unquoted.Value().list.sets[0].Name);
  // The writer refuses the name because, written inside quotes, it would read back as a different
  // name.
  const auto refused = WriteParameterFileBytes(unquoted.Value().list, {1, 1});
  ASSERT_FALSE(refused.IsOk());
  EXPECT_EQ(std::string("姿勢パラメータNo.1「ab\"c」を保存できません。") +
                "名前に二重引用符（\"）は使えません。別の文字に置き換えてください。",
            refused.Message());
}

TEST(ParameterFile, EmptyFieldsReadAsZero) {
  // The name, 18 empty number fields, R, then 12 empty landmark fields: the 32 fields of a set
  // line, all numbers left blank.
  const std::string line = "\"e\",,,,,,,,,,,,,,,,,,,R,,,,,,,,,,,,";
  auto read = ReadParameterFile(Version25(" 1 , 1 , 59 ", {line}));
  ASSERT_TRUE(read.IsOk()) << read.Message();
  EXPECT_EQ(read.Value().list.sets[0].Numbers, (std::array<double, StoredSet::kColumnCount>{}));
}

TEST(ParameterFile, AFileThatDoesNotFitItsLayoutGivesAMessageNamingTheLine) {
  // The 19 input fields plus R and one landmark give 21 fields, where 32 are needed.
  const std::string shortLine = std::string(kInputs) + ",R, 0 ";
  std::string badNumber = SetLine();
  // Replaces the second number, which is the third field after the name.
  badNumber.replace(badNumber.find(" 30 "), 4, "abc");
  // In the 1E+39 case the offending field is number 91, the last of the 59 results after the 32
  // set fields, and its value is beyond what a float holds. Missing lines are named by the number
  // of the first absent line.
  const std::pair<std::string, std::string> cases[] = {
      {Version25(" 1 , 2 , 71 ", {SetLine(Results(71, "0"))}),
       "2行目: 計算結果の列数 71 は多すぎます（最大 70 列）。"},
      {Version25(" 1 , 1 , 59 ", {SetLine(), shortLine}),
       "6行目: 項目が足りません（32項目のところ 21項目しかありません）。"},
      {Version25(" 1 , 1 , 59 ", {badNumber}), "5行目: 3番目の項目「abc」は数値ではありません。"},
      {Version25(" 1 , 2 , 59 ", {SetLine(Results(58, "0") + ",1E+39")}),
       "5行目: 91番目の項目「1E+39」は計算結果の値として大きすぎます。"},
      {Version25(" 1 , 1 , 59 ", {"\"\x81\x20\"" + SetLine().substr(3)}),
       "5行目: 1番目の項目に Shift-JIS（コードページ932）として読めないバイトがあります。"},
      {Version25(" 1 , x , 59 ", {}), "2行目: 2番目の項目「x」は数値ではありません。"},
      // A bad field is quoted without control characters, cut short between characters.
      {Version25(" 1 , 1 , 59 ", {SetLine().replace(5, 1, "\x01x")}),
       "5行目: 2番目の項目「?x」は数値ではありません。"},
      {Version25(" 1 , 1 , 59 ", {SetLine().replace(5, 1, std::string(38, 'x') + "日本")}),
       "5行目: 2番目の項目「" + std::string(38, 'x') + "…」は数値ではありません。"},
      {Version25(" 1 , 1 , 59 ", {SetLine().replace(5, 1, "\x8E\xA6\xFD")}),
       "5行目: 2番目の項目「???」は数値ではありません。"},
      {Version25(" 1 , 1 , 59 ", {SetLine().replace(5, 1, "\x95\x5C")}),
       "5行目: 2番目の項目「表」は数値ではありません。"},
      {Version25(" 1 , 1 ", {}), "2行目: 項目が足りません（3項目のところ 2項目しかありません）。"},
      {"Lumbatec2.5\r\n", "2行目がありません。ファイルが途中で切れています。"},
      {"Lumbatec2.5\r\n 1 , 1 , 59 \r\nheader\r\n", "4行目がありません。ファイルが途中で切れています。"},
      {"Lumbatec2.1\r\n", "2行目がありません。ファイルが途中で切れています。"},
      {"\"only a name\"\r\n", "1行目: 項目が足りません（17項目のところ 1項目しかありません）。"},
  };
  for (const auto& [bytes, message] : cases) {
    auto read = ReadParameterFile(bytes);
    EXPECT_FALSE(read.IsOk()) << bytes;
    EXPECT_EQ(read.Message(), message);
  }
}

TEST(ParameterFile, AnEmptyOrMissingFileGivesAnEmptyList) {
  ScratchFolder folder;
  // Empty bytes, an empty path and a missing file all give an empty list with no options; a folder
  // under the name is an error instead.
  EXPECT_EQ(ReadParameterFile("").Value().list.Count(), 0);
  EXPECT_EQ(ReadParameterFileAt("").Value().list.Count(), 0);
  auto missing = ReadParameterFileAt(folder / "missing.pdt");
  ASSERT_TRUE(missing.IsOk());
  EXPECT_EQ(missing.Value().list.Count(), 0);
  EXPECT_FALSE(missing.Value().options.has_value());
  fs::create_directory(folder / "folder.pdt");
  EXPECT_FALSE(ReadParameterFileAt(folder / "folder.pdt").IsOk());
}

TEST(ParameterFile, WindowTitleNamesTheFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/analyst/work.pdt", "Lumbatec ver.2.52.2 - work.pdt"},
      {"", "Lumbatec ver.2.52.2 - 無題.pdt"},
      {"work.pdt", "Lumbatec ver.2.52.2 - work.pdt"},
      {"/work.pdt", "Lumbatec ver.2.52.2 - /work.pdt"},
      {"/データ/腰痛.pdt", "Lumbatec ver.2.52.2 - 腰痛.pdt"},
  };
  // The title ends with the last part of the path, and an empty path gives a default untitled
  // name.
  for (const auto& [path, title] : cases) EXPECT_EQ(WindowTitle(path), title) << path;
}

}  // namespace
}  // namespace lumbatec
