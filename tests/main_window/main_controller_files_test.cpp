// The workbook's file from the window: the save question, and another program's changes
// never overwritten unasked.
#include <gtest/gtest.h>

#include <filesystem>

#include "fake_main_view.h"
#include "main_window/main_controller.h"
#include "workbook/file_access.h"
#include "workbook/parameter_file.h"
#include "lock_holder.h"
#include "workbook_test_support.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;
using test::PutFile;
using test::ScratchFolder;

// A window started in a fresh program folder whose workbook "work.pdt" holds the named sets.
struct FileBench {
  // Each bench gets its own scratch folder, so cases never share files.
  ScratchFolder folder;
  fs::path path = folder / "work.pdt";
  FakeMainView view;
  // The view is declared before the controller, so member initialisation order gives the
  // controller a constructed view.
  MainController controller{view};
  MainState& s = controller.MutableState();

  // The file is written before start-up and then opened through the open command, using the queued
  // path. That way the window knows the file as it was when opened. The cases show that SavePolicy
  // 1 writes each change at once, while the default 2 writes only on the save command or when a
  // quit question is answered.
  explicit FileBench(std::vector<std::string> names = {"a", "b"}, int savePolicy = 2) {
    WriteNames(names);
    controller.StartUp(Utf8FromPath(folder.Path()) + "/");
    s.settings.SavePolicy = savePolicy;
    view.openPaths = {Utf8FromPath(path)};
    controller.OnOpenWorkbook();
    EXPECT_EQ(static_cast<int>(names.size()), s.list.Count());
  }
  // Another program's write of the workbook.
  void WriteNames(const std::vector<std::string>& names) const {
    // The same helper also serves after opening to stand in for another program rewriting the
    // workbook. The sets carry only names.
    ParameterList list;
    for (const std::string& name : names) {
      StoredSet set;
      set.Name = name;
      list.sets.push_back(set);
    }
    // ASSERT inside a void helper returns from the helper only; the test goes on and fails later
    // on its own checks.
    ASSERT_TRUE(WriteParameterFile(path, list, {}).IsOk());
  }
  std::vector<std::string> NamesOnDisk() const {
    std::vector<std::string> names;
    const Result<ParameterFileContents> read = ReadParameterFileAt(path);
    for (const StoredSet& set : read.Value().list.sets) names.push_back(set.Name);
    return names;
  }
  // Each added name goes to the front of the list, as expected orders such as {"c", "a", "b"}
  // show.
  void Add(const std::string& name) {
    s.cmbPName.text = name;
    controller.OnAddSave();
  }
};

using Names = std::vector<std::string>;

// The bytes of a workbook holding sets of these names.
std::string WorkbookBytes(const Names& names) {
  // These bytes are planted as .bak or .tmp leftovers without touching the workbook itself.
  ParameterList list;
  for (const std::string& name : names) {
    StoredSet set;
    set.Name = name;
    list.sets.push_back(set);
  }
  return WriteParameterFileBytes(list, {}).Value();
}

// A read failure is recorded as a test failure and gives back no names, so later comparisons fail
// with a clear message.
Names NamesIn(const fs::path& path) {
  Names names;
  const Result<ParameterFileContents> read = ReadParameterFileAt(path);
  EXPECT_TRUE(read.IsOk()) << read.Message();
  if (read.IsOk()) {
    for (const StoredSet& set : read.Value().list.sets) names.push_back(set.Name);
  }
  return names;
}

// A window starting in a program folder where a crash left "Lumbatec.pdt" missing.
struct CrashedFolder {
  ScratchFolder folder;
  fs::path path = folder / "Lumbatec.pdt";
  FakeMainView view;
  MainController controller{view};
  MainState& s = controller.MutableState();

  // The leftover question is asked during StartUp, so its answers must be queued before StartUp is
  // called.
  void Start(std::deque<int> answers) {
    view.choiceAnswers = std::move(answers);
    controller.StartUp(Utf8FromPath(folder.Path()) + "/");
    s.settings.SavePolicy = 1;
  }
  void Add(const std::string& name) {
    s.cmbPName.text = name;
    controller.OnAddSave();
  }
};

// Button 2 cancels. For new and open, a stop shows as the list still holding the 3 sets a, b and
// the added c.
TEST(SaveQuestion, CancelOrEscapeStopsEveryCommandThatLeavesTheWorkbook) {
  struct Case {
    const char* command;
    bool (*run)(MainController&);  // false when the command stopped
  };
  const Case cases[] = {
      {"quit", [](MainController& c) { return c.OnQuit(); }},
      {"close", [](MainController& c) { return c.OnCloseMainWindow(); }},
      {"new", [](MainController& c) { c.OnNewWorkbook(); return c.State().list.Count() != 3; }},
      {"open", [](MainController& c) { c.OnOpenWorkbook(); return c.State().list.Count() != 3; }},
  };
  for (const Case& c : cases) {
    FileBench w;
    w.Add("c");
    const std::string bytes = FileBytes(w.path);
    // With SavePolicy 2 the added "c" is unsaved, so each command must first ask the save
    // question; answer 2 cancels it.
    w.view.choiceAnswers = {2};
    w.view.openPaths = {Utf8FromPath(w.path)};
    EXPECT_FALSE(c.run(w.controller)) << c.command;
    ASSERT_EQ(1u, w.view.choices.size()) << c.command;
    const Choice& asked = w.view.choices[0];
    EXPECT_EQ("現在のファイルを保存しますか", asked.text);
    EXPECT_EQ((Names{"はい", "いいえ", "キャンセル"}), asked.buttons);
    EXPECT_EQ(0, asked.defaultButton);
    EXPECT_EQ(2, asked.escapeButton) << "Esc and the close box cancel";
    // The one recorded open dialog is the bench's own opening. A second one would mean the open
    // command went on after the cancel.
    EXPECT_TRUE(w.view.openDialogs.size() == 1) << c.command << ": no open dialog after cancel";
    EXPECT_EQ(3, w.s.list.Count()) << c.command;
    EXPECT_TRUE(w.s.Modified) << c.command;
    EXPECT_EQ(bytes, FileBytes(w.path)) << c.command;
  }
}

// Yes (0) writes the unsaved "c" before quitting. No (1) quits without writing and leaves the file
// at a and b.
TEST(SaveQuestion, YesSavesAndNoLeavesTheFileAsItWas) {
  FileBench yes;
  yes.Add("c");
  yes.view.choiceAnswers = {0};
  EXPECT_TRUE(yes.controller.OnQuit());
  EXPECT_EQ((Names{"c", "a", "b"}), yes.NamesOnDisk());

  FileBench no;
  no.Add("c");
  no.view.choiceAnswers = {1};
  EXPECT_TRUE(no.controller.OnQuit());
  EXPECT_EQ((Names{"a", "b"}), no.NamesOnDisk());
}

// Every way the window writes the open workbook meets a file another program changed.
TEST(ChangedFile, NoWriteOverwritesAnotherProgramsChangeWithoutAsking) {
  struct Case {
    const char* command;
    int savePolicy;
    void (*run)(FileBench&);
  };
  const Case cases[] = {
      {"add, saved at once", 1, [](FileBench& w) { w.Add("c"); }},
      {"overwrite, saved at once", 1, [](FileBench& w) { w.controller.OnOverwriteSave(); }},
      {"delete, saved at once", 1, [](FileBench& w) { w.controller.OnDelete(); }},
      {"sort, saved at once", 1, [](FileBench& w) { w.controller.OnSort(SortOrder::Descending); }},
      {"recalculate all", 2,
       [](FileBench& w) {
         // With SaveResults 2, recalculating all writes results into the workbook, so this command
         // counts as one of the writes under test.
         w.s.settings.SaveResults = 2;
         w.controller.OnRecalculateAll();
       }},
      {"save", 2,
       [](FileBench& w) {
         w.Add("c");
         w.controller.OnSaveWorkbook();
       }},
      {"quit", 2,
       [](FileBench& w) {
         w.Add("c");
         // push_front places 0 ahead of the queued 3. The save question gets yes, and the
         // changed-file question that follows gets cancel, so the quit stops and returns false.
         w.view.choiceAnswers.push_front(0);  // save: yes
         EXPECT_FALSE(w.controller.OnQuit());
       }},
  };
  for (const Case& c : cases) {
    FileBench w({"a", "b"}, c.savePolicy);
    // The rewrite comes after the bench opened the file, so the window's record of the file no
    // longer matches what is on disk.
    w.WriteNames({"theirs"});
    const std::string theirs = FileBytes(w.path);
    // Button 3 cancels in the four-button changed-file question.
    w.view.choiceAnswers = {3};  // キャンセル
    c.run(w);
    ASSERT_FALSE(w.view.choices.empty()) << c.command;
    const Choice& asked = w.view.choices.back();
    EXPECT_EQ((Names{"読み込み直す", "名前を付けて保存", "上書き保存", "キャンセル"}), asked.buttons)
        << c.command;
    EXPECT_EQ(3, asked.defaultButton);
    EXPECT_EQ(3, asked.escapeButton);
    EXPECT_NE(std::string::npos, asked.text.find("「work.pdt」は")) << asked.text;
    EXPECT_NE(std::string::npos, asked.text.find("保存していない変更は失われます")) << asked.text;
    EXPECT_EQ(theirs, FileBytes(w.path)) << c.command;
    EXPECT_TRUE(w.s.Modified) << c.command;
  }
}

// Reload (0) drops the unwritten "mine" and shows the file's single set, not modified. After that
// the window's record matches the file again, so writing "next" asks nothing.
TEST(ChangedFile, ReloadShowsTheFileAndDropsTheWindowsChanges) {
  FileBench w({"a", "b"}, 1);
  w.WriteNames({"theirs"});
  w.view.choiceAnswers = {0};
  w.Add("mine");
  EXPECT_EQ((Names{"theirs"}), w.NamesOnDisk());
  ASSERT_EQ(1, w.s.list.Count());
  EXPECT_EQ("theirs", w.s.list.sets[0].Name);
  EXPECT_EQ("theirs", w.s.cmbPName.text);
  EXPECT_FALSE(w.s.Modified);
  // What was reloaded is what the window now knows: the next change is written unasked.
  const size_t asked = w.view.choices.size();
  w.Add("next");
  EXPECT_EQ(asked, w.view.choices.size());
  EXPECT_EQ((Names{"next", "theirs"}), w.NamesOnDisk());
}

// Save as (1) leaves "theirs" in place, writes all 3 sets through the save dialog and switches
// filePath to the new file. Overwrite (2) replaces "theirs" with the window's list.
TEST(ChangedFile, SaveAsWritesElsewhereAndOverwriteReplacesTheirs) {
  FileBench w;
  w.WriteNames({"theirs"});
  w.Add("c");
  const fs::path other = w.folder / "mine.pdt";
  w.view.choiceAnswers = {1};
  w.view.savePaths = {Utf8FromPath(other)};
  w.controller.OnSaveWorkbook();
  EXPECT_EQ((Names{"theirs"}), w.NamesOnDisk());
  EXPECT_EQ(Utf8FromPath(other), w.s.filePath);
  EXPECT_EQ(3, ReadParameterFileAt(other).Value().list.Count());

  FileBench o;
  o.WriteNames({"theirs"});
  o.Add("c");
  o.view.choiceAnswers = {2};
  o.controller.OnSaveWorkbook();
  EXPECT_EQ((Names{"c", "a", "b"}), o.NamesOnDisk());
  EXPECT_FALSE(o.s.Modified);
}

// Only the modification time moves, by 5 seconds, and the bytes stay the same. The window must not
// take that as another program's change, and its own write of "b" must not make the write of "c"
// ask.
TEST(ChangedFile, AFileOnlyTouchedOrWrittenByTheWindowItselfIsWrittenUnasked) {
  FileBench w({"a"}, 1);
  fs::last_write_time(w.path, fs::last_write_time(w.path) + std::chrono::seconds(5));
  w.Add("b");
  w.Add("c");
  EXPECT_TRUE(w.view.choices.empty());
  EXPECT_EQ((Names{"c", "b", "a"}), w.NamesOnDisk());
}

// Answer 0 opens the backup and 1 the temporary file. The temporary file is cut 5 bytes short,
// inside its fourth set, so both offers report 3 sets. Either choice opens 3 sets, marked
// modified, under the missing name. Saving through the dialog then writes the workbook, removes
// the temporary file and leaves the backup holding a, b and c.
TEST(Leftovers, AMissingWorkbookOffersItsBackupOrTemporaryFile) {
  for (const int answer : {0, 1}) {
    CrashedFolder w;
    PutFile(w.folder / "Lumbatec.bak", WorkbookBytes({"a", "b", "c"}));
    const std::string cut = WorkbookBytes({"a", "b", "c", "d"});
    PutFile(w.folder / "Lumbatec.tmp", cut.substr(0, cut.size() - 5));  // cut inside set 4
    w.Start({answer});
    ASSERT_EQ(1u, w.view.choices.size());
    const Choice& offer = w.view.choices[0];
    EXPECT_EQ((Names{"バックアップを開く", "一時ファイルを開く", "開かない"}), offer.buttons);
    EXPECT_EQ(2, offer.escapeButton);
    EXPECT_NE(std::string::npos, offer.text.find("「Lumbatec.pdt」が見つかりません")) << offer.text;
    EXPECT_NE(std::string::npos, offer.text.find("バックアップ「Lumbatec.bak」（3件のセット）"));
    EXPECT_NE(std::string::npos, offer.text.find("一時ファイル「Lumbatec.tmp」（3件のセット）"));
    EXPECT_EQ(3, w.s.list.Count());
    EXPECT_TRUE(w.s.Modified);
    EXPECT_EQ("Lumbatec ver.2.52.2 - Lumbatec.pdt", w.s.title);

    w.view.savePaths = {Utf8FromPath(w.path)};
    w.controller.OnSaveWorkbook();
    EXPECT_EQ((Names{"a", "b", "c"}), NamesIn(w.path));
    EXPECT_FALSE(fs::exists(w.folder / "Lumbatec.tmp"));
    EXPECT_EQ((Names{"a", "b", "c"}), NamesIn(w.folder / "Lumbatec.bak"));
  }
}

// kListCapacity + 1 gives 2001 sets. Only the first kListCapacity are opened, and one message says
// so.
TEST(Leftovers, ALeftoverOfMoreThan2000SetsOpensItsFirst2000AndSaysSo) {
  CrashedFolder w;
  PutFile(w.folder / "Lumbatec.tmp", WorkbookBytes(Names(kListCapacity + 1, "t")));
  w.Start({0});
  EXPECT_EQ(kListCapacity, w.s.list.Count());
  ASSERT_EQ(1u, w.view.messages.size());
  EXPECT_EQ(
      "「Lumbatec.tmp」には2000件を超えるセットがあり、2001件目からは読み込まれていません。"
      "\r\n最初の2000件を開きました。",
      w.view.messages[0].text);
}

// Declining (2) opens an empty list. The first add has no file yet, so it goes through the queued
// save path and asks nothing. The second add would replace the 3-set backup, so it asks with
// "don't save" as the default; answering 1 leaves both files alone and the list modified. A later
// yes writes y and x and puts x into the backup. After that the backup is the window's own, so
// both deletes write unasked and empty the file.
TEST(Leftovers, ADeclinedBackupIsReplacedOnlyAfterAQuestion) {
  CrashedFolder w;
  PutFile(w.folder / "Lumbatec.bak", WorkbookBytes({"a", "b", "c"}));
  w.Start({2});
  EXPECT_EQ(0, w.s.list.Count());
  w.view.savePaths = {Utf8FromPath(w.path)};
  w.Add("x");  // makes the workbook; the backup is not touched
  EXPECT_EQ(1u, w.view.choices.size());
  w.view.choiceAnswers = {1};
  w.Add("y");
  ASSERT_EQ(2u, w.view.choices.size());
  const Choice& asked = w.view.choices[1];
  EXPECT_EQ((Names{"保存する", "保存しない"}), asked.buttons);
  EXPECT_EQ(1, asked.defaultButton);
  EXPECT_NE(std::string::npos, asked.text.find("バックアップ「Lumbatec.bak」（3件のセット）"));
  EXPECT_EQ((Names{"a", "b", "c"}), NamesIn(w.folder / "Lumbatec.bak"));
  EXPECT_EQ((Names{"x"}), NamesIn(w.path));
  EXPECT_TRUE(w.s.Modified);

  w.view.choiceAnswers = {0};
  w.controller.OnSaveWorkbook();
  EXPECT_EQ(3u, w.view.choices.size());
  EXPECT_EQ((Names{"y", "x"}), NamesIn(w.path));
  EXPECT_EQ((Names{"x"}), NamesIn(w.folder / "Lumbatec.bak"));
  w.controller.OnDelete();  // the backup is the window's own now
  w.controller.OnDelete();
  EXPECT_EQ(3u, w.view.choices.size());
  EXPECT_EQ(Names{}, NamesIn(w.path));
}

// After the add the list holds 3 sets, while the temporary file holds 5. Answer 1 keeps both files
// untouched. Once the temporary file holds a single set, the save replaces it with no further
// question; the choice count stays at 1.
TEST(Leftovers, ATemporaryFileHoldingMoreSetsIsNeverDeletedUnasked) {
  FileBench w({"a", "b"}, 1);
  const std::string tmp = WorkbookBytes({"1", "2", "3", "4", "5"});
  PutFile(w.folder / "work.tmp", tmp);
  w.view.choiceAnswers = {1};
  w.Add("c");
  ASSERT_EQ(1u, w.view.choices.size());
  EXPECT_NE(std::string::npos, w.view.choices[0].text.find("一時ファイル「work.tmp」（5件のセット）"));
  EXPECT_EQ(tmp, FileBytes(w.folder / "work.tmp"));
  EXPECT_EQ((Names{"a", "b"}), w.NamesOnDisk());
  // Fewer sets than the list: an ordinary leftover, replaced without a question.
  PutFile(w.folder / "work.tmp", WorkbookBytes({"1"}));
  w.controller.OnSaveWorkbook();
  EXPECT_EQ(1u, w.view.choices.size());
  EXPECT_EQ((Names{"c", "a", "b"}), w.NamesOnDisk());
}

// A leftover of more than 2000 sets holds more than any list: writing 2000 asks first.
TEST(Leftovers, ATemporaryFileOfMoreThan2000SetsIsNeverDeletedUnasked) {
  FileBench w(Names(kListCapacity, "s"));
  const std::string tmp = WorkbookBytes(Names(kListCapacity + 1, "t"));
  PutFile(w.folder / "work.tmp", tmp);
  w.view.choiceAnswers = {1};
  // Modified is forced true because a freshly opened full list has nothing unsaved, and the save
  // must actually try to write.
  w.s.Modified = true;
  w.controller.OnSaveWorkbook();
  ASSERT_EQ(1u, w.view.choices.size());
  EXPECT_NE(std::string::npos,
            w.view.choices[0].text.find("一時ファイル「work.tmp」（2000件を超えるセット）"))
      << w.view.choices[0].text;
  EXPECT_EQ(tmp, FileBytes(w.folder / "work.tmp"));
}

// The read-only state shows in the title. The first add explains once; it and the next add both
// open the save dialog, which is cancelled because savePaths is empty. After saving as copy.pdt,
// the copy is the workbook, so "d" is written in place with no new dialog, and the original bytes
// never change.
TEST(ReadOnly, AFileWithoutWritePermissionIsSavedOnlyUnderAnotherName) {
  FileBench w({"a"}, 1);
  fs::permissions(w.path, fs::perms::owner_read | fs::perms::group_read);
  w.view.openPaths = {Utf8FromPath(w.path)};
  w.controller.OnOpenWorkbook();
  EXPECT_EQ("Lumbatec ver.2.52.2 - work.pdt [読み取り専用]", w.s.title);
  const std::string bytes = FileBytes(w.path);

  w.Add("b");  // says so once, then the save goes to "名前を付けて保存" (cancelled here)
  w.Add("c");
  ASSERT_EQ(1u, w.view.messages.size());
  EXPECT_NE(std::string::npos, w.view.messages[0].text.find("「work.pdt」は読み取り専用で開いています"))
      << w.view.messages[0].text;
  EXPECT_EQ(2u, w.view.saveDialogs.size());
  EXPECT_EQ(bytes, FileBytes(w.path));
  EXPECT_TRUE(w.s.Modified);

  const fs::path copy = w.folder / "copy.pdt";
  w.view.savePaths = {Utf8FromPath(copy)};
  w.controller.OnSaveWorkbook();
  EXPECT_EQ(3, ReadParameterFileAt(copy).Value().list.Count());
  EXPECT_EQ("Lumbatec ver.2.52.2 - copy.pdt", w.s.title);
  w.Add("d");  // the copy is writable: saved in place
  EXPECT_EQ(3u, w.view.saveDialogs.size());
  EXPECT_EQ(4, ReadParameterFileAt(copy).Value().list.Count());
  EXPECT_EQ(bytes, FileBytes(w.path));
}

TEST(ReadOnly, ALinkedWorkbookIsSavedAtItsTargetAndStaysALink) {
  FileBench w({"a"}, 1);
  const fs::path link = w.folder / "link.pdt";
  // The relative target resolves against the link's own folder, so the link points at work.pdt.
  fs::create_symlink("work.pdt", link);
  w.view.openPaths = {Utf8FromPath(link)};
  w.controller.OnOpenWorkbook();
  w.Add("b");
  EXPECT_TRUE(w.view.choices.empty());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ((Names{"b", "a"}), w.NamesOnDisk());
  // The write goes to the target: the link is still a link, and the backup beside the target holds
  // the previous content, "a".
  EXPECT_EQ((Names{"a"}), NamesIn(w.folder / "work.bak"));
}

// A 2001-set file opens truncated to 2000 and read-only, so writing it back would shorten it. Both
// the immediate write after the delete and the save command go to the save dialog, with no second
// message, and the file's bytes never change.
TEST(ReadOnly, AFileOfMoreThan2000SetsOpensReadOnlyAndIsNeverShortened) {
  FileBench w({"a"}, 1);
  PutFile(w.path, WorkbookBytes(Names(kListCapacity + 1, "s")));
  const std::string bytes = FileBytes(w.path);
  w.view.openPaths = {Utf8FromPath(w.path)};
  w.controller.OnOpenWorkbook();
  EXPECT_EQ(kListCapacity, w.s.list.Count());
  ASSERT_EQ(1u, w.view.messages.size());
  EXPECT_NE(std::string::npos, w.view.messages[0].text.find("2001件目からは読み込まれていません"));
  EXPECT_EQ("Lumbatec ver.2.52.2 - work.pdt [読み取り専用]", w.s.title);

  w.controller.OnDelete();  // saved at once: to another name only (cancelled here)
  EXPECT_EQ(1u, w.view.messages.size());
  EXPECT_EQ(1u, w.view.saveDialogs.size());
  w.controller.OnSaveWorkbook();
  EXPECT_EQ(2u, w.view.saveDialogs.size());
  EXPECT_EQ(bytes, FileBytes(w.path));
}

TEST(TwoWriters, ASaveWhileAnotherProgramWritesWritesNothingAndSaysWhy) {
  FileBench w({"a"}, 1);
  // A zero wait makes the save give up at once on a held lock instead of waiting.
  w.s.disk.lockWait = std::chrono::milliseconds(0);
  const std::string bytes = FileBytes(w.path);
  test::LockHolder other(w.path);
  ASSERT_TRUE(other.Taken());
  // While the other holder keeps the lock, the add writes nothing, explains why, and leaves the
  // list modified. After release, the save command writes b and a.
  w.Add("b");
  ASSERT_EQ(1u, w.view.messages.size());
  EXPECT_NE(std::string::npos, w.view.messages[0].text.find("「work.pdt」は、ほかのプログラム"));
  EXPECT_EQ(bytes, FileBytes(w.path));
  EXPECT_TRUE(w.s.Modified);
  other.Release();
  w.controller.OnSaveWorkbook();
  EXPECT_EQ((Names{"b", "a"}), w.NamesOnDisk());
}

}  // namespace
}  // namespace lumbatec
