/*
 * Tests the reading and writing of the twelve-line settings file, one value per line in code page
 * 932 with CRLF endings. Reading never fails: a missing, empty or short file, or a value that is
 * out of range or cannot be read, falls back to the default for that line, and the default image
 * folder is the program folder passed in. Writing has to reproduce the hand-made fixture byte for
 * byte and read back to equal settings. Writing refuses text that code page 932 cannot hold or
 * that contains a line break. It also backs up the old file under a name of its own.
 */
#include "workbook/settings_file.h"

#include <gtest/gtest.h>

#include "workbook_test_support.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;
using test::FixtureBytes;
using test::PutFile;
using test::ScratchFolder;

// Passed to every read as the program folder, so the default image folder is known in each
// expectation.
constexpr std::string_view kProgramFolder = "/opt/lumbatec/";

// The settings of the hand-made settings.ini: none at its default.
Settings FixtureSettings() {
  // Every field differs from its default, so a reader or writer that skips a line cannot pass by
  // luck. The Japanese paths also exercise the code page 932 conversion.
  Settings s;
  s.DefaultParameterFile = "/home/ソフト/腰痛.pdt";
  s.AnthropometryMethod = 1;
  s.CompressionCriterion = 3;
  s.DefaultGraph = 2;
  s.ImageFolder = "/home/分析者/画像";
  s.BasePosture = 2;
  s.CameraAngle = 45;
  s.BaseFacing = "L";
  s.VideoDevice = 0;
  s.AddPosition = 2;
  s.SaveResults = 2;
  s.SavePolicy = 2;
  return s;
}

// The twelve lines of the default settings, to change one at a time.
std::vector<std::string> DefaultLines() {
  // In file order: parameter file, anthropometry method, compression criterion, graph, image
  // folder, posture, camera angle, facing, video device, add position, save results, save policy.
  // A non-negative number has a leading space where a minus sign would go, and every number has a
  // trailing space.
  return {"", " 2 ", " 1 ", " 1 ", "/opt/lumbatec/", " 0 ", " 90 ", "R", "-1 ", " 1 ", " 1 ", " 1 "};
}

// Every line gets CRLF, the last one included, because that is what the writer emits.
std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST(SettingsFile, DefaultsHaveTheProgramFolderAsImageFolder) {
  const Settings s = DefaultSettings(kProgramFolder);
  EXPECT_EQ(s.DefaultParameterFile, "");
  EXPECT_EQ(s.AnthropometryMethod, 2);
  EXPECT_EQ(s.CompressionCriterion, 1);
  EXPECT_EQ(s.DefaultGraph, 1);
  EXPECT_EQ(s.ImageFolder, kProgramFolder);
  EXPECT_EQ(s.BasePosture, 0);
  EXPECT_EQ(s.CameraAngle, 90.0f);
  EXPECT_EQ(s.BaseFacing, "R");
  EXPECT_EQ(s.VideoDevice, -1);
  EXPECT_EQ(s.AddPosition, 1);
  EXPECT_EQ(s.SaveResults, 1);
  EXPECT_EQ(s.SavePolicy, 1);
  // Because the writer's default output equals these lines, the line-replacement test below starts
  // from a file the writer itself could produce.
  EXPECT_EQ(WriteSettingsFileBytes(s).Value(), Join(DefaultLines()));
}

TEST(SettingsFile, ReadsTheHandMadeFile) {
  EXPECT_EQ(ReadSettingsFile(FixtureBytes("settings.ini"), kProgramFolder), FixtureSettings());
}

TEST(SettingsFile, WriterProducesTheHandMadeFileByteForByte) {
  auto bytes = WriteSettingsFileBytes(FixtureSettings());
  ASSERT_TRUE(bytes.IsOk()) << bytes.Message();
  EXPECT_EQ(bytes.Value(), FixtureBytes("settings.ini"));
}

TEST(SettingsFile, AMissingOrEmptyFileGivesTheDefaults) {
  ScratchFolder folder;
  // A file that does not exist is not an error. The reader returns the defaults and no status.
  EXPECT_EQ(ReadSettingsFileAt(folder / "Lumbatec.ini", kProgramFolder), DefaultSettings(kProgramFolder));
  EXPECT_EQ(ReadSettingsFile("", kProgramFolder), DefaultSettings(kProgramFolder));
}

TEST(SettingsFile, AShortFileLeavesTheLaterSettingsAtTheirDefaults) {
  Settings expected = DefaultSettings(kProgramFolder);
  expected.DefaultParameterFile = "C:\\作業\\a.pdt";
  // The last line is accepted with or without its CRLF. Cp932 turns the UTF-8 test text into the
  // file's encoding.
  EXPECT_EQ(ReadSettingsFile(test::Cp932("C:\\作業\\a.pdt\r\n"), kProgramFolder), expected);
  EXPECT_EQ(ReadSettingsFile(test::Cp932("C:\\作業\\a.pdt"), kProgramFolder), expected);
  expected.AnthropometryMethod = 1;
  expected.CompressionCriterion = 2;
  // Three lines fill the first three settings, and the other nine keep their defaults.
  EXPECT_EQ(ReadSettingsFile(test::Cp932("C:\\作業\\a.pdt\r\n 1 \r\n 2 \r\n"), kProgramFolder), expected);
}

// Each case replaces one line of the default file and checks only the setting on that line, so a
// wrong value cannot leak into its neighbours.
TEST(SettingsFile, OutOfRangeOrUnreadableValuesAreCorrected) {
  struct Case {
    int line;  // 1-based
    const char* text;
    void (*check)(const Settings&);
  };
  // The accepted ranges shown here: the anthropometry method is brought to a whole number (1.4
  // gives 1), and text gives the default. The camera angle must be between 10 and 170 inclusive,
  // so 9.99, 175 and 1E+300 all give 90, while 45.3 stays. The facing is case-sensitive and may be
  // quoted. A video device below -1, or as large as 1E+20, gives -1. A bad image folder line gives
  // the program folder.
  const Case cases[] = {
      {2, " 3 ", [](const Settings& s) { EXPECT_EQ(s.AnthropometryMethod, 2); }},
      {2, " 1.4 ", [](const Settings& s) { EXPECT_EQ(s.AnthropometryMethod, 1); }},
      {2, "abc", [](const Settings& s) { EXPECT_EQ(s.AnthropometryMethod, 2); }},
      {3, " 4 ", [](const Settings& s) { EXPECT_EQ(s.CompressionCriterion, 1); }},
      {3, " 3 ", [](const Settings& s) { EXPECT_EQ(s.CompressionCriterion, 3); }},
      {4, " 0 ", [](const Settings& s) { EXPECT_EQ(s.DefaultGraph, 1); }},
      {6, "-1 ", [](const Settings& s) { EXPECT_EQ(s.BasePosture, 0); }},
      {6, " 4 ", [](const Settings& s) { EXPECT_EQ(s.BasePosture, 0); }},
      {6, " 3 ", [](const Settings& s) { EXPECT_EQ(s.BasePosture, 3); }},
      {7, " 5 ", [](const Settings& s) { EXPECT_EQ(s.CameraAngle, 90.0f); }},
      {7, " 175 ", [](const Settings& s) { EXPECT_EQ(s.CameraAngle, 90.0f); }},
      {7, " 9.99 ", [](const Settings& s) { EXPECT_EQ(s.CameraAngle, 90.0f); }},
      {7, " 1E+300 ", [](const Settings& s) { EXPECT_EQ(s.CameraAngle, 90.0f); }},
      {7, " 10 ", [](const Settings& s) { EXPECT_EQ(s.CameraAngle, 10.0f); }},
      {7, " 170 ", [](const Settings& s) { EXPECT_EQ(s.CameraAngle, 170.0f); }},
      {7, " 45.3 ", [](const Settings& s) { EXPECT_EQ(s.CameraAngle, 45.3f); }},
      {8, "X", [](const Settings& s) { EXPECT_EQ(s.BaseFacing, "R"); }},
      {8, "l", [](const Settings& s) { EXPECT_EQ(s.BaseFacing, "R"); }},
      {8, "\"L\"", [](const Settings& s) { EXPECT_EQ(s.BaseFacing, "L"); }},
      {9, "-5 ", [](const Settings& s) { EXPECT_EQ(s.VideoDevice, -1); }},
      {9, " 3 ", [](const Settings& s) { EXPECT_EQ(s.VideoDevice, 3); }},
      {9, " 1E+20 ", [](const Settings& s) { EXPECT_EQ(s.VideoDevice, -1); }},
      {10, " 3 ", [](const Settings& s) { EXPECT_EQ(s.AddPosition, 1); }},
      {11, " 0 ", [](const Settings& s) { EXPECT_EQ(s.SaveResults, 1); }},
      {12, " 7 ", [](const Settings& s) { EXPECT_EQ(s.SavePolicy, 1); }},
      {12, " 2 ", [](const Settings& s) { EXPECT_EQ(s.SavePolicy, 2); }},
      {5, "\x81", [](const Settings& s) { EXPECT_EQ(s.ImageFolder, "/opt/lumbatec/"); }},
  };
  // Each case starts again from fresh default lines, so earlier replacements do not carry over.
  for (const Case& c : cases) {
    std::vector<std::string> lines = DefaultLines();
    lines[c.line - 1] = c.text;
    // Labels any failure with the line number and the text that was put there.
    SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
    c.check(ReadSettingsFile(Join(lines), kProgramFolder));
  }
}

TEST(SettingsFile, WrittenSettingsReadBackUnchanged) {
  ScratchFolder folder;
  Settings s = FixtureSettings();
  // A fractional angle must survive the write and read exactly as a float.
  s.CameraAngle = 45.3f;
  // The comma must come back intact, so line one is not cut at commas when it is read.
  s.DefaultParameterFile = "/data/a,b.pdt";
  ASSERT_TRUE(WriteSettingsFile(folder / "Lumbatec.ini", s).IsOk());
  EXPECT_EQ(ReadSettingsFileAt(folder / "Lumbatec.ini", kProgramFolder), s);
}

// The backup name appends .bak to the whole file name, so Lumbatec.ini backs up to
// Lumbatec.ini.bak. It never replaces the .bak of a workbook with the same stem.
TEST(SettingsFile, ItsBackupNeverReplacesTheDefaultWorkbooksBackup) {
  ScratchFolder folder;
  PutFile(folder / "Lumbatec.bak", "workbook backup");
  PutFile(folder / "Lumbatec.ini", "old settings");
  ASSERT_TRUE(WriteSettingsFile(folder / "Lumbatec.ini", FixtureSettings()).IsOk());
  EXPECT_EQ(FileBytes(folder / "Lumbatec.bak"), "workbook backup");
  EXPECT_EQ(FileBytes(folder / "Lumbatec.ini.bak"), "old settings");
}

TEST(SettingsFile, APathThatCannotBeStoredIsRefused) {
  Settings s = FixtureSettings();
  // é has no code page 932 form. The message names the setting, the character and its code point.
  s.ImageFolder = "/home/café";
  EXPECT_EQ(WriteSettingsFileBytes(s).Message(),
            "画像ファイルのフォルダー名の「é」（U+00E9）は Shift-JIS（コードページ932）で保存できない文字です。");
  s = FixtureSettings();
  // A line break would split the value across two lines and shift every later setting by one.
  s.DefaultParameterFile = "a\nb.pdt";
  EXPECT_EQ(WriteSettingsFileBytes(s).Message(), "既定のパラメータファイル名に改行は使えません。");
}

}  // namespace
}  // namespace lumbatec
