// The workbook's file from the window: the save question, and another program's changes
// never overwritten unasked.
#include <gtest/gtest.h>

#include <filesystem>

#include "fake_main_view.h"
#include "main_window/main_controller.h"
#include "workbook/file_access.h"
#include "workbook/parameter_file.h"
#include "workbook_test_support.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;
using test::FileBytes;
using test::PutFile;
using test::ScratchFolder;

// A window started in a fresh program folder whose workbook "work.pdt" holds the named sets.
struct FileBench {
  ScratchFolder folder;
  fs::path path = folder / "work.pdt";
  FakeMainView view;
  MainController controller{view};
  MainState& s = controller.MutableState();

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
    ParameterList list;
    for (const std::string& name : names) {
      StoredSet set;
      set.Name = name;
      list.sets.push_back(set);
    }
    ASSERT_TRUE(WriteParameterFile(path, list, {}).IsOk());
  }
  std::vector<std::string> NamesOnDisk() const {
    std::vector<std::string> names;
    const Result<ParameterFileContents> read = ReadParameterFileAt(path);
    for (const StoredSet& set : read.Value().list.sets) names.push_back(set.Name);
    return names;
  }
  void Add(const std::string& name) {
    s.cmbPName.text = name;
    controller.OnAddSave();
  }
};

using Names = std::vector<std::string>;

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
    w.view.choiceAnswers = {2};
    w.view.openPaths = {Utf8FromPath(w.path)};
    EXPECT_FALSE(c.run(w.controller)) << c.command;
    ASSERT_EQ(1u, w.view.choices.size()) << c.command;
    const Choice& asked = w.view.choices[0];
    EXPECT_EQ("現在のファイルを保存しますか", asked.text);
    EXPECT_EQ((Names{"はい", "いいえ", "キャンセル"}), asked.buttons);
    EXPECT_EQ(0, asked.defaultButton);
    EXPECT_EQ(2, asked.escapeButton) << "Esc and the close box cancel";
    EXPECT_TRUE(w.view.openDialogs.size() == 1) << c.command << ": no open dialog after cancel";
    EXPECT_EQ(3, w.s.list.Count()) << c.command;
    EXPECT_TRUE(w.s.Modified) << c.command;
    EXPECT_EQ(bytes, FileBytes(w.path)) << c.command;
  }
}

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
         w.view.choiceAnswers.push_front(0);  // save: yes
         EXPECT_FALSE(w.controller.OnQuit());
       }},
  };
  for (const Case& c : cases) {
    FileBench w({"a", "b"}, c.savePolicy);
    w.WriteNames({"theirs"});
    const std::string theirs = FileBytes(w.path);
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

TEST(ChangedFile, AFileOnlyTouchedOrWrittenByTheWindowItselfIsWrittenUnasked) {
  FileBench w({"a"}, 1);
  fs::last_write_time(w.path, fs::last_write_time(w.path) + std::chrono::seconds(5));
  w.Add("b");
  w.Add("c");
  EXPECT_TRUE(w.view.choices.empty());
  EXPECT_EQ((Names{"c", "b", "a"}), w.NamesOnDisk());
}

}  // namespace
}  // namespace lumbatec
