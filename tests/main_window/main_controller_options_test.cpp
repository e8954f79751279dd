/*
 * Tests the options dialog, the help text and the about line on the shared Window fixture.
 * OptionsWindow gives it a scratch program folder holding the workbook path. A test opens the
 * dialog with a device list through OpenOptions, edits the form through MutableOptions, then calls
 * AcceptOptions, which writes Lumbatec.ini in the program folder, or CancelOptions, which does not
 * write it. Settings written to disk are read back with ReadSettingsFileAt and compared with the
 * window's own state and the view's recorded messages and dialogs.
 */
#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "workbook/settings_file.h"
#include "workbook_test_support.h"

namespace lumbatec {
namespace {

using test::ScratchFolder;

// A window whose program folder is a scratch folder and whose workbook is in it.
struct OptionsWindow : Window {
  // Owns the scratch folder for the life of the window.
  ScratchFolder folder;
  OptionsWindow() {
    // The program folder ends with a slash, as StartUp receives it.
    s.programFolder = folder.Path().string() + "/";
    s.filePath = (folder / "work.pdt").string();
  }
  std::filesystem::path SettingsPath() const { return folder / "Lumbatec.ini"; }
  // Reads the written file back relative to the program folder, the same way the program reads it.
  Settings WrittenSettings() const { return ReadSettingsFileAt(SettingsPath(), s.programFolder); }
};

// The dialog proposes the open workbook as the default file in place of the stored one. OK writes
// that path as the file's first line, ending in CRLF, and all other settings unchanged.
TEST(Options, OkWithoutChangesWritesTheOpenWorkbookAsTheDefaultFile) {
  OptionsWindow w;
  w.s.settings.DefaultParameterFile = "elsewhere.pdt";
  w.controller.OpenOptions({});
  EXPECT_EQ(w.s.filePath, w.controller.Options().txtPdtFileName);
  w.controller.AcceptOptions();
  const std::string bytes = test::FileBytes(w.SettingsPath());
  // Takes the first line up to and including its '\n'.
  EXPECT_EQ(w.s.filePath + "\r\n", bytes.substr(0, bytes.find('\n') + 1));
  Settings expected = w.s.settings;
  expected.DefaultParameterFile = w.s.filePath;
  EXPECT_EQ(expected, w.WrittenSettings());
  EXPECT_TRUE(w.view.messages.empty());
}

// Halves round to even (45.5 to 46, 44.5 to 44). Values outside 10..170 become 90, and so do blank
// or non-numeric text. Surrounding spaces are ignored (" 120 " gives 120).
TEST(Options, CameraAngleIsRoundedHalfToEvenAndKeptInRange) {
  const std::pair<const char*, float> cases[] = {
      {"45.5", 46}, {"44.5", 44}, {"9", 90},  {"171", 90}, {"10", 10},
      {"170", 170}, {"", 90},     {"  ", 90}, {"abc", 90}, {" 120 ", 120}};
  for (const auto& [text, angle] : cases) {
    OptionsWindow w;
    w.controller.OpenOptions({});
    w.controller.MutableOptions().txtCAng = text;
    w.controller.AcceptOptions();
    EXPECT_EQ(angle, w.s.settings.CameraAngle) << "text \"" << text << "\"";
    EXPECT_EQ(angle, w.WrittenSettings().CameraAngle) << "text \"" << text << "\"";
  }
}

// The dialog takes criterion and graph from the main window's combos, whose 0-based indexes give
// 1-based values. cmbJG 2 gives criterion 3, which is also copied into the settings on opening.
// BaseFacing "L" unchecks facing right, and UiReady is set again once the controls are filled.
TEST(Options, DialogShowsTheSettingsAndTheMainWindowsSelections) {
  OptionsWindow w;
  w.s.settings.AnthropometryMethod = 1;
  w.s.settings.SavePolicy = 2;
  w.s.settings.CameraAngle = 45.5f;
  w.s.settings.BaseFacing = "L";
  w.s.form.cmbJG.index = 2;  // changed in the main window since the settings were read
  w.s.cmbG2.index = 1;
  w.controller.OpenOptions({});
  const OptionsForm& o = w.controller.Options();
  EXPECT_EQ(1, o.anthropometry);
  EXPECT_EQ(2, o.savePolicy);
  EXPECT_EQ(3, o.criterion);
  EXPECT_EQ(2, o.graph);
  EXPECT_EQ(3, w.s.settings.CompressionCriterion);
  EXPECT_EQ("45.5", o.txtCAng);
  EXPECT_FALSE(o.facingRight);
  EXPECT_TRUE(w.s.UiReady);
}

// A stored device number beyond the list falls back to device 0, which is checked and enabled.
// Choosing another device takes effect in the settings at once.
TEST(Options, StoredDeviceBeyondTheListSelectsTheFirstDevice) {
  OptionsWindow w;
  w.s.settings.VideoDevice = 5;
  w.controller.OpenOptions({"camera A", "camera B"});
  const OptionsForm& o = w.controller.Options();
  EXPECT_EQ(0, w.s.settings.VideoDevice);
  EXPECT_TRUE(o.chkUseVC.checked);
  EXPECT_TRUE(o.cmbDeviceEnabled);
  EXPECT_EQ((std::vector<std::string>{"camera A", "camera B"}), o.cmbDevice.entries);
  EXPECT_EQ(0, o.cmbDevice.index);
  w.controller.OnDeviceChosen(1);
  EXPECT_EQ(1, w.s.settings.VideoDevice);
}

// With no devices the device becomes -1 and both the checkbox and the device combo are disabled;
// checking the box later still finds nothing.
TEST(Options, WithoutDevicesVideoCaptureIsTurnedOff) {
  OptionsWindow w;
  w.s.settings.VideoDevice = 0;
  w.controller.OpenOptions({});
  EXPECT_EQ(-1, w.s.settings.VideoDevice);
  EXPECT_FALSE(w.controller.Options().chkUseVC.checked);
  EXPECT_FALSE(w.controller.Options().chkUseVC.enabled);
  EXPECT_FALSE(w.controller.Options().cmbDeviceEnabled);
  // Checking it finds no device either.
  w.controller.OnUseVideoCapture(true, {});
  EXPECT_FALSE(w.controller.Options().chkUseVC.checked);
  EXPECT_EQ(-1, w.s.settings.VideoDevice);
}

// Cancel reverts the criterion (back to 1, combo index 0) but keeps the capture change, made
// directly in the settings, and leaves no settings file.
TEST(Options, CancelKeepsOnlyTheDeviceChangeAndWritesNothing) {
  OptionsWindow w;
  w.s.settings.VideoDevice = 1;
  w.controller.OpenOptions({"camera A", "camera B"});
  w.controller.OnUseVideoCapture(false, {"camera A", "camera B"});
  w.controller.MutableOptions().criterion = 2;
  w.controller.CancelOptions();
  EXPECT_EQ(-1, w.s.settings.VideoDevice);
  EXPECT_EQ(1, w.s.settings.CompressionCriterion);
  EXPECT_EQ(0, w.s.form.cmbJG.index);
  EXPECT_FALSE(std::filesystem::exists(w.SettingsPath()));
}

// Checking capture selects a valid device (0). While UiReady is false, an uncheck is treated as
// the program's own and leaves the device alone.
TEST(Options, CheckingCaptureAgainPicksAValidDevice) {
  OptionsWindow w;
  w.controller.OpenOptions({"camera A"});
  EXPECT_FALSE(w.controller.Options().chkUseVC.checked);
  w.controller.OnUseVideoCapture(true, {"camera A"});
  EXPECT_EQ(0, w.s.settings.VideoDevice);
  EXPECT_TRUE(w.controller.Options().cmbDeviceEnabled);
  w.s.UiReady = false;  // the program is setting controls: the click is not the analyst's
  w.controller.OnUseVideoCapture(false, {"camera A"});
  EXPECT_EQ(0, w.s.settings.VideoDevice);
}

// OK moves the main window's combos to the chosen criterion and graph (2 to index 1, 3 to index 2)
// and applies the anthropometry method. The report stays as it was, and all chosen values are
// written.
TEST(Options, OkSelectsCriterionAndGraphWithoutRecalculating) {
  OptionsWindow w;
  const std::string report = w.s.results.txtRst;
  w.controller.OpenOptions({});
  OptionsForm& o = w.controller.MutableOptions();
  o.criterion = 2;
  o.graph = 3;
  o.anthropometry = 1;
  o.addPosition = 2;
  o.saveResults = 2;
  w.controller.AcceptOptions();
  EXPECT_EQ(1, w.s.form.cmbJG.index);
  EXPECT_EQ(2, w.s.cmbG2.index);
  EXPECT_EQ(1, w.s.model.AnthropometryMethod);
  EXPECT_EQ(report, w.s.results.txtRst);
  const Settings written = w.WrittenSettings();
  EXPECT_EQ(2, written.CompressionCriterion);
  EXPECT_EQ(3, written.DefaultGraph);
  EXPECT_EQ(2, written.AddPosition);
  EXPECT_EQ(2, written.SaveResults);
}

// Recalculate-all is enabled only when there are sets and results are saved (SaveResults 2).
TEST(Options, RecalculateAllIsOfferedWithSetsAndSavedResults) {
  OptionsWindow w;
  w.s.list.sets.resize(2);
  w.controller.OpenOptions({});
  w.controller.MutableOptions().saveResults = 2;
  w.controller.AcceptOptions();
  EXPECT_TRUE(w.s.commands.recalculateAll);
  w.controller.OpenOptions({});
  w.controller.MutableOptions().saveResults = 1;
  w.controller.AcceptOptions();
  EXPECT_FALSE(w.s.commands.recalculateAll);
}

// The dialog gets the trimmed path and its folder. A cancelled dialog leaves the untrimmed text,
// and a chosen path replaces it.
TEST(Options, ReferenceDialogStartsInTheFilesFolderAndCancelKeepsTheText) {
  OptionsWindow w;
  w.controller.OpenOptions({});
  w.controller.MutableOptions().txtPdtFileName = "  /data/sets/a.pdt ";
  w.controller.OnOptionsFileRef();
  ASSERT_EQ(1u, w.view.saveDialogs.size());
  EXPECT_EQ("姿勢パラメータ保存ファイル名の指定", w.view.saveDialogs[0].title);
  EXPECT_EQ("/data/sets/a.pdt", w.view.saveDialogs[0].fileName);
  EXPECT_EQ("/data/sets", w.view.saveDialogs[0].initialFolder);
  EXPECT_EQ("すべてのファイル (*.pdt)|*.pdt", w.view.saveDialogs[0].filter);
  EXPECT_EQ("  /data/sets/a.pdt ", w.controller.Options().txtPdtFileName);
  w.view.savePaths.push_back("/data/b.pdt");
  w.controller.OnOptionsFileRef();
  EXPECT_EQ("/data/b.pdt", w.controller.Options().txtPdtFileName);
}

// A settings write into a missing folder gives one warning, yet the accepted values stay in force
// for this run.
TEST(Options, AFailedWriteIsReportedAndTheSettingsHoldForTheRun) {
  OptionsWindow w;
  w.s.programFolder = (w.folder / "missing" / "").string();
  w.controller.OpenOptions({});
  w.controller.MutableOptions().savePolicy = 2;
  w.controller.AcceptOptions();
  ASSERT_EQ(1u, w.view.messages.size());
  EXPECT_EQ(MessageIcon::Warning, w.view.messages[0].icon);
  EXPECT_EQ(2, w.s.settings.SavePolicy);
}

// A code page 932 readme is decoded into the report box. RecalculateFromInputs puts the
// calculation report, starting "【１】", back in its place.
TEST(HelpText, ReadmeInCodePage932ReplacesTheReport) {
  OptionsWindow w;
  test::PutFile(w.folder / "readme.txt", test::Cp932("使い方\r\n～\r\n"));
  w.controller.ShowHelpText();
  EXPECT_EQ("使い方\r\n～\r\n", w.s.results.txtRst);
  w.controller.RecalculateFromInputs();
  EXPECT_EQ(0u, w.s.results.txtRst.find("【１】"));
}

// UTF-8 is accepted both without and with a byte order mark, and the mark is not shown.
TEST(HelpText, ReadmeInUtf8IsShownWithOrWithoutItsMark) {
  for (const std::string& mark : {std::string(), std::string("\xEF\xBB\xBF")}) {
    OptionsWindow w;
    test::PutFile(w.folder / "readme.txt", mark + "使い方\r\n～\r\n");
    w.controller.ShowHelpText();
    EXPECT_EQ("使い方\r\n～\r\n", w.s.results.txtRst);
    EXPECT_TRUE(w.view.messages.empty());
  }
}

// A fallback folder is used only while the program folder has no readme.
TEST(HelpText, FallbackFoldersAreSearchedAfterTheProgramFolder) {
  OptionsWindow w;
  ScratchFolder beside;
  test::PutFile(beside / "readme.txt", "beside");
  w.controller.ShowHelpText({beside.Path().string()});
  EXPECT_EQ("beside", w.s.results.txtRst);
  test::PutFile(w.folder / "readme.txt", "program folder");
  w.controller.ShowHelpText({beside.Path().string()});
  EXPECT_EQ("program folder", w.s.results.txtRst);
}

// A missing readme is silent and keeps the report. Bytes that are not valid code page 932 keep the
// report too, but add one message.
TEST(HelpText, NoReadmeChangesNothingAndBadBytesAreReported) {
  OptionsWindow w;
  const std::string report = w.s.results.txtRst;
  w.controller.ShowHelpText();
  EXPECT_EQ(report, w.s.results.txtRst);
  EXPECT_TRUE(w.view.messages.empty());
  test::PutFile(w.folder / "readme.txt", std::string("\x81\x7f", 2));  // not code page 932
  w.controller.ShowHelpText();
  EXPECT_EQ(report, w.s.results.txtRst);
  EXPECT_EQ(1u, w.view.messages.size());
}

TEST(About, VersionLineReadsLikeTheProgramVersion) {
  EXPECT_EQ("ﾊﾞｰｼﾞｮﾝ 2.52.2", MainController::AboutVersionLine());
}

}  // namespace
}  // namespace lumbatec
