// The file menu's list of recently opened workbooks: its order, its file, and opening from
// it through the same steps as the open dialog.
#include <gtest/gtest.h>

#include "fake_main_view.h"
#include "main_window/main_controller.h"
#include "main_window/recent_files.h"
#include "workbook/file_access.h"
#include "workbook/parameter_file.h"
#include "workbook/safe_write.h"
#include "workbook_test_support.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<std::string>;
using test::FileBytes;
using test::PutFile;
using test::ScratchFolder;

// The first three checks cover three cases. A new path goes to the front. A path already listed
// moves to the front with no second copy. Adding the first path again leaves the list unchanged.
// The last check shows a full list of eight losing its last entry, "8", when "9" goes in.
TEST(RecentFiles, TheLatestComesFirstOnceAndTheOldestGoesBeyondEight) {
  EXPECT_EQ((Paths{"c", "a", "b"}), WithRecentFile({"a", "b"}, "c"));
  EXPECT_EQ((Paths{"b", "a", "c"}), WithRecentFile({"a", "b", "c"}, "b"));
  EXPECT_EQ((Paths{"a", "b"}), WithRecentFile({"a", "b"}, "a"));
  const Paths eight{"1", "2", "3", "4", "5", "6", "7", "8"};
  EXPECT_EQ((Paths{"9", "1", "2", "3", "4", "5", "6", "7"}), WithRecentFile(eight, "9"));
}

TEST(RecentFiles, TheFileIsUtf8LinesReadBackTolerantly) {
  ScratchFolder folder;
  const fs::path file = folder / "recent.txt";
  EXPECT_TRUE(ReadRecentFiles(file).empty());  // none yet
  // The third path holds a line break, so it cannot be one line of the file. The expected bytes
  // show it is left out while the other two keep their order.
  ASSERT_TRUE(WriteRecentFiles(file, {"/作業/b.pdt", "/a.pdt", "/odd\nname.pdt"}).IsOk());
  // Writing puts the UTF-8 byte order mark first and ends every line with CR LF, the last one
  // included.
  EXPECT_EQ("\xEF\xBB\xBF/作業/b.pdt\r\n/a.pdt\r\n", FileBytes(file));
  EXPECT_EQ((Paths{"/作業/b.pdt", "/a.pdt"}), ReadRecentFiles(file));

  // Edited by hand: a mark, LF ends, blank lines, repeats and too many lines.
  PutFile(file, "\xEF\xBB\xBF/1\n\n/2\r\n/1\n/3\n/4\n/5\n/6\n/7\n/8\n/9\n/10");
  // Reading drops the mark, accepts LF or CR LF, skips blank lines and keeps only the first "/1".
  // It stops at eight paths, so "/9" and "/10" never appear.
  EXPECT_EQ((Paths{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"}), ReadRecentFiles(file));
  PutFile(file, std::string("\x81\x7f", 2));  // unreadable: the list starts afresh
  EXPECT_TRUE(ReadRecentFiles(file).empty());
}

// A controller started in a fresh program folder holding the workbooks "a.pdt" and "b.pdt".
struct RecentBench {
  ScratchFolder folder;
  FakeMainView view;
  MainController controller{view};
  MainState& s = controller.MutableState();

  // Two one-set workbooks are written before StartUp, which gets the folder with a trailing slash.
  // SavePolicy is assigned after StartUp, so whatever StartUp loads cannot overwrite it.
  RecentBench() {
    for (const char* name : {"a", "b"}) {
      ParameterList list;
      list.sets.resize(1);
      list.sets[0].Name = name;
      EXPECT_TRUE(WriteParameterFile(folder / (std::string(name) + ".pdt"), list, {}).IsOk());
    }
    controller.StartUp(Utf8FromPath(folder.Path()) + "/");
    s.settings.SavePolicy = 2;
  }
  std::string Path(const char* name) const { return Utf8FromPath(folder / name); }
  // The fake view's open dialog answers with this one path, and the same handler as the menu's
  // Open command runs.
  void Open(const char* name) {
    view.openPaths = {Path(name)};
    controller.OnOpenWorkbook();
  }
  // Typing a new name and adding it must leave the workbook modified, so later opens have unsaved
  // changes to ask about. The assertion ends the test if it does not.
  void ChangeList() {
    s.cmbPName.text = "new";
    controller.OnAddSave();
    ASSERT_TRUE(s.Modified);
  }
};

TEST(RecentFiles, OpenedAndSavedAsWorkbooksAreListedAndKeptBesideTheSettings) {
  RecentBench b;
  EXPECT_TRUE(b.s.recent.paths.empty());  // the default workbook of the start is not listed
  b.Open("a.pdt");
  b.Open("b.pdt");
  b.ChangeList();
  // The name is given without an extension, and the expected list shows ".pdt" added to it.
  b.view.savePaths = {b.Path("c")};
  b.controller.OnSaveWorkbookAs();
  const Paths expected{b.Path("c.pdt"), b.Path("b.pdt"), b.Path("a.pdt")};
  EXPECT_EQ(expected, b.s.recent.paths);
  EXPECT_FALSE(fs::exists(b.folder / "Lumbatec.ini"));  // the settings file is not touched

  // A second controller started in the same folder reads the same list, so the list outlives the
  // run in its own file in that folder.
  FakeMainView view;
  MainController next(view);
  next.StartUp(Utf8FromPath(b.folder.Path()) + "/");
  EXPECT_EQ(expected, next.State().recent.paths);
}

TEST(RecentFiles, OpeningFromTheListAsksToSaveFirstAndCancelKeepsTheWorkbook) {
  RecentBench b;
  b.Open("a.pdt");
  b.Open("b.pdt");
  b.ChangeList();
  b.view.choiceAnswers = {2};  // "キャンセル"
  // Index 1 is "a.pdt", because "b.pdt" was opened last and stands at the front.
  b.controller.OnOpenRecent(1);
  ASSERT_EQ(1u, b.view.choices.size());
  EXPECT_EQ("現在のファイルを保存しますか", b.view.choices[0].text);
  EXPECT_EQ(b.Path("b.pdt"), b.s.filePath);
  EXPECT_TRUE(b.s.Modified);

  // Answering no replaces the workbook without saving, and the reopened path moves to the front of
  // the list.
  b.view.choiceAnswers = {1};  // "いいえ"
  b.controller.OnOpenRecent(1);
  EXPECT_EQ(b.Path("a.pdt"), b.s.filePath);
  EXPECT_EQ("a", b.s.cmbPName.text);
  EXPECT_FALSE(b.s.Modified);
  EXPECT_EQ((Paths{b.Path("a.pdt"), b.Path("b.pdt")}), b.s.recent.paths);
  // Both dialogs come from the two Open calls; opening from the list adds none.
  EXPECT_EQ(2u, b.view.openDialogs.size());  // the list asks for no path
}

TEST(RecentFiles, AWorkbookThatIsGoneIsTakenOffTheListWithAMessage) {
  RecentBench b;
  b.Open("a.pdt");
  b.Open("b.pdt");
  fs::remove(b.folder / "a.pdt");
  // Index 1 points at the removed "a.pdt".
  b.controller.OnOpenRecent(1);
  ASSERT_EQ(1u, b.view.messages.size());
  EXPECT_EQ("「" + b.Path("a.pdt") + "」が見つかりません。\r\n最近使ったファイルの一覧から削除します。",
            b.view.messages[0].text);
  EXPECT_EQ(b.Path("b.pdt"), b.s.filePath);  // still open
  EXPECT_EQ((Paths{b.Path("b.pdt")}), b.s.recent.paths);
  // The shortened list is also written back to recent.txt in the program folder.
  EXPECT_EQ((Paths{b.Path("b.pdt")}), ReadRecentFiles(b.folder / "recent.txt"));
}

TEST(RecentFiles, AWorkbookGoneWhileItsBackupRemainsOffersTheBackup) {
  RecentBench b;
  b.Open("a.pdt");
  b.Open("b.pdt");
  // With only the backup left, the restore question comes instead of the not-found message, and
  // both entries stay listed.
  fs::rename(b.folder / "a.pdt", BackupPath(b.folder / "a.pdt"));
  b.controller.OnOpenRecent(1);
  EXPECT_TRUE(b.view.messages.empty());
  ASSERT_EQ(1u, b.view.choices.size());
  EXPECT_EQ("ファイルの復元", b.view.choices[0].title);
  EXPECT_EQ(2u, b.s.recent.paths.size());
}

TEST(RecentFiles, ClearingEmptiesTheListAndItsFile) {
  RecentBench b;
  b.Open("a.pdt");
  b.controller.OnClearRecent();
  EXPECT_TRUE(b.s.recent.paths.empty());
  // Clearing rewrites the file as just the byte order mark rather than deleting it.
  EXPECT_EQ("\xEF\xBB\xBF", FileBytes(b.folder / "recent.txt"));
}

TEST(RecentFiles, AListThatCannotBeWrittenIsSaidOnce) {
  RecentBench b;
  // A directory with the file's name makes each write fail. Two opens try twice, yet one message
  // is expected, and the list in memory still changes.
  fs::create_directory(b.folder / "recent.txt");  // in the way of the file
  b.Open("a.pdt");
  b.Open("b.pdt");
  ASSERT_EQ(1u, b.view.messages.size());
  EXPECT_EQ(0u, b.view.messages[0].text.find("最近使ったファイルの一覧を保存できません。"));
  EXPECT_EQ((Paths{b.Path("b.pdt"), b.Path("a.pdt")}), b.s.recent.paths);  // for this run
}

}  // namespace
}  // namespace lumbatec
