/*
 * Drives a MainController through a FakeMainView to check how the list of stored parameter sets
 * responds to adding, deleting, sorting, browsing, recalculating, digitizer hand-off and the file
 * menu. Each test builds a Workbench. It empties a folder under the temp directory, starts the
 * controller there and sets the save policy, and it removes the folder when destroyed. Tests
 * change state through MutableState, call an On... handler, then check the state and what the fake
 * view recorded: messages, questions, dialogs, progress and focus. Queued answers, choice answers,
 * save paths and open paths on the view supply the analyst's replies in the order they are asked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "fake_main_view.h"
#include "workbook/file_access.h"
#include "main_window/main_controller.h"
#include "workbook/parameter_file.h"

namespace lumbatec {
namespace {

namespace fs = std::filesystem;

// A controller started in a fresh program folder, with the save policy of the test.
struct Workbench {
  fs::path folder;
  FakeMainView view;
  // Declared after view so the view already exists when the controller is constructed with it.
  MainController controller{view};
  // Bound to the controller's state, so it must follow controller in declaration order.
  MainState& s = controller.MutableState();

  // Policy 2 is the default here; SavePolicy tests pass 1, under which every change is written to
  // the workbook at once.
  explicit Workbench(int savePolicy = 2) {
    // The object's address keeps the folder distinct from that of any other live Workbench.
    folder = fs::temp_directory_path() /
             ("lumbatec_list_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    // Clears anything left under the same name by an earlier run, so StartUp finds no files.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The trailing slash matters: the default workbook path is expected to be exactly folder +
    // "/Lumbatec.pdt".
    controller.StartUp(folder.string() + "/");
    // Assigned after StartUp, so the policy in force is always the test's.
    s.settings.SavePolicy = savePolicy;
  }
  ~Workbench() { fs::remove_all(folder); }

  // Fills the name box and the trunk field T, then stores through OnAddSave; where the set goes
  // depends on settings.AddPosition.
  void Add(const std::string& name, const char* trunk = "40") {
    s.cmbPName.text = name;
    s.form.Text(Field::T) = trunk;
    controller.OnAddSave();
  }
  // Names in list order, for comparing against expected orderings.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const StoredSet& set : s.list.sets) names.push_back(set.Name);
    return names;
  }
};

// With no settings or workbook in the folder, the window shows the default form values, an empty
// list, a non-empty report and no messages.
TEST(StartUp, WithoutFilesShowsTheDefaultSetUnderTheDefaultPath) {
  Workbench w;
  EXPECT_EQ(w.folder.string() + "/Lumbatec.pdt", w.s.filePath);
  EXPECT_EQ(0, w.s.list.Count());
  EXPECT_EQ("65", w.s.form.Text(Field::Bw));
  EXPECT_EQ("25", w.s.form.Text(Field::Lw));
  EXPECT_EQ("50", w.s.form.Text(Field::Ld));
  EXPECT_EQ("Lumbatec ver.2.52.2 - Lumbatec.pdt", w.s.title);
  EXPECT_NE("", w.s.results.txtRst);
  EXPECT_EQ(0u, w.s.form.lblFmLim.find("Fmlim = "));
  EXPECT_FALSE(w.s.commands.deleteSet);
  EXPECT_TRUE(w.view.messages.empty());
}

// AddPosition 2 inserts after the current set and 1 before it; list.current is 1-based. After
// a..e, current is 5. Scrolling to 3 ("c") and adding x before it puts x at 3, which stays
// current. Adding y after it then makes y current at 4. The name combo's 0-based index is 3 and
// its entries mirror the list.
TEST(AddSave, BeforeOrAfterTheCurrentSet) {
  Workbench w;
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    w.s.settings.AddPosition = 2;
    w.Add(name);
  }
  ASSERT_EQ((std::vector<std::string>{"a", "b", "c", "d", "e"}), w.Names());
  EXPECT_EQ(5, w.s.list.current);

  w.controller.OnScrollBar(3);
  w.s.settings.AddPosition = 1;
  w.Add("x");
  EXPECT_EQ((std::vector<std::string>{"a", "b", "x", "c", "d", "e"}), w.Names());
  EXPECT_EQ(3, w.s.list.current);
  w.s.settings.AddPosition = 2;
  w.Add("y");
  EXPECT_EQ((std::vector<std::string>{"a", "b", "x", "y", "c", "d", "e"}), w.Names());
  EXPECT_EQ(4, w.s.list.current);
  EXPECT_EQ(w.Names(), w.s.cmbPName.entries);
  EXPECT_EQ(3, w.s.cmbPName.index);
  EXPECT_TRUE(w.s.Modified);
}

// The stored Height is 170, the centimetre form of the default input. An empty load distance is
// stored as kEmptyMarker. Results are the working results narrowed to float, and unused result
// slots stay 0.
TEST(AddSave, StoresInputsInCentimetresWithResultsInSinglePrecision) {
  Workbench w;
  w.s.form.Text(Field::Ld) = "";
  w.Add("blank distance");
  const StoredSet& set = w.s.list.sets[0];
  EXPECT_EQ(170, set.Numbers[StoredSet::Height]);
  EXPECT_EQ(kEmptyMarker, set.Numbers[StoredSet::LoadDist]);
  EXPECT_EQ(static_cast<float>(w.s.model.working.results.Fc), set.Results[0]);
  EXPECT_EQ(0, set.Results[65]);
}

// A name containing a double quote is refused with a single message. A comma in K ("1,5") is
// refused with field K's error title and moves focus to K; nothing is stored in either case.
TEST(AddSave, RefusesNamesAndNumbersThatCannotBeStored) {
  Workbench w;
  w.Add("say \"hi\"");
  EXPECT_EQ(0, w.s.list.Count());
  ASSERT_EQ(1u, w.view.messages.size());
  w.s.form.Text(Field::K) = "1,5";
  w.Add("comma");
  EXPECT_EQ(0, w.s.list.Count());
  EXPECT_EQ("膝屈曲角設定エラー", w.view.messages.back().title);
  EXPECT_EQ(Field::K, w.view.focus.back());
}

// The first OnDelete gets the queued "no": nothing is removed, and the question defaults to No.
// Once the queue is used up, the next deletion goes through. Deleting the last set (d, No.4)
// leaves set 3 current. Deleting the first set leaves set 1, now "b", current and shown.
TEST(Delete, AsksWithNoAsDefaultAndKeepsThePreviousSetCurrent) {
  Workbench w;
  for (const char* name : {"a", "b", "c", "d"}) {
    w.s.settings.AddPosition = 2;
    w.Add(name);
  }
  w.view.answers = {false};
  w.controller.OnDelete();
  EXPECT_EQ(4, w.s.list.Count());
  EXPECT_EQ("姿勢パラメータNo.4 [d]を削除してよろしいですか", w.view.questions.back().text);
  EXPECT_EQ("姿勢パラメータセット削除", w.view.questions.back().title);
  EXPECT_TRUE(w.view.questions.back().defaultNo);

  w.controller.OnDelete();
  EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), w.Names());
  EXPECT_EQ(3, w.s.list.current);
  w.controller.OnFirstSet();
  w.controller.OnDelete();
  EXPECT_EQ((std::vector<std::string>{"b", "c"}), w.Names());
  EXPECT_EQ(1, w.s.list.current);
  EXPECT_EQ("b", w.s.cmbPName.text);
}

// Deleting the only set empties the list but keeps current at 1, disables delete and overwrite,
// and leaves the deleted set's values in the form ("33").
TEST(Delete, TheOnlySetLeavesAnEmptyListShowingIt) {
  Workbench w;
  w.Add("only", "33");
  w.controller.OnDelete();
  EXPECT_EQ(0, w.s.list.Count());
  EXPECT_EQ(1, w.s.list.current);
  EXPECT_FALSE(w.s.commands.deleteSet);
  EXPECT_FALSE(w.s.commands.overwriteSave);
  EXPECT_EQ("33", w.s.form.Text(Field::T));
}

// Sorting compares character codes, so "B" (0x42) comes before "a" (0x61) and "b" (0x62).
// Descending reverses this order, and the name combo follows either order.
TEST(Sort, ByCharacterCodes) {
  Workbench w;
  for (const char* name : {"b", "B", "a"}) {
    w.s.settings.AddPosition = 2;
    w.Add(name);
  }
  w.controller.OnSort(SortOrder::Ascending);
  EXPECT_EQ("昇順ソート", w.view.questions.back().title);
  EXPECT_EQ((std::vector<std::string>{"B", "a", "b"}), w.Names());
  EXPECT_EQ(w.Names(), w.s.cmbPName.entries);
  w.controller.OnSort(SortOrder::Descending);
  EXPECT_EQ((std::vector<std::string>{"b", "a", "B"}), w.Names());
}

// With 30 sets the scroll bar's maximum is 30 and its large change is 2; after one deletion leaves
// 29, the large change drops to 1.
TEST(ScrollBar, LargeChangeGrowsWithTheList) {
  Workbench w;
  for (int i = 0; i < 30; ++i) w.Add(std::to_string(i));
  EXPECT_EQ(2, w.s.hsPara.largeChange);
  EXPECT_EQ(30, w.s.hsPara.maximum);
  w.controller.OnDelete();
  EXPECT_EQ(1, w.s.hsPara.largeChange);
}

// Issue 8: the arrows stepped from a value of their own, not from the number shown.
TEST(UpDown, StepsFromTheSetShownHoweverItWasReached) {
  struct Case {
    const char* how;
    std::function<void(MainController&)> browse;
    int shown;
  };
  const Case cases[] = {
      {"name list", [](MainController& c) { c.OnNameChosen(5); }, 6},
      {"scroll bar", [](MainController& c) { c.OnScrollBar(2); }, 2},
      {"first set", [](MainController& c) { c.OnFirstSet(); }, 1},
      {"last set", [](MainController& c) { c.OnLastSet(); }, 8},
  };
  // A fresh Workbench per case, so an earlier case's browsing cannot carry into the next.
  for (const Case& c : cases) {
    Workbench w;
    for (int i = 0; i < 8; ++i) w.Add(std::to_string(i));
    w.controller.OnUpDown(4);
    c.browse(w.controller);
    EXPECT_EQ(c.shown, w.s.udCRec.value) << c.how;
    EXPECT_EQ(c.shown, w.s.list.current) << c.how;
  }
}

// A set with StandSit 2 shows a ground-point-2 combo of 6 entries and has its stored GroundPoint2
// of 6 reset to 0 in the list. A standing set keeps 7 and shows all 8 entries.
TEST(ShowSet, ASittingSetDropsTheContactsTheChairExcludes) {
  Workbench w;
  StoredSet set = w.s.emptyListSet;
  set.Name = "seated";
  set.Numbers[StoredSet::StandSit] = 2;
  set.Numbers[StoredSet::GroundPoint2] = 6;
  StoredSet standing = w.s.emptyListSet;
  standing.Name = "knees";
  standing.Numbers[StoredSet::GroundPoint2] = 7;
  // Sets are put in the list directly, bypassing OnAddSave, so the name combo's entries are filled
  // by hand to match.
  w.s.list.sets = {set, standing};
  w.s.cmbPName.entries = {"seated", "knees"};
  w.controller.OnUpDown(1);
  EXPECT_EQ(0, w.s.form.cmbGP2.index);
  EXPECT_EQ(6u, w.s.form.cmbGP2.entries.size());
  EXPECT_EQ(0, w.s.list.sets[0].Numbers[StoredSet::GroundPoint2]);
  w.controller.OnUpDown(2);
  EXPECT_EQ(7, w.s.form.cmbGP2.index);
  EXPECT_EQ(8u, w.s.form.cmbGP2.entries.size());
}

// Under policy 1 the first Add asks for a path, because the default workbook is missing. The
// second Add writes to that path with no new dialog. The file read back holds both sets, with
// "second" first, and Modified is false.
TEST(SavePolicy, EveryChangeIsWrittenAtOnce) {
  Workbench w(1);
  // The default workbook does not exist yet: the first change asks where to save it.
  const fs::path path = w.folder / "Lumbatec.pdt";
  w.view.savePaths = {path.string()};
  w.Add("first");
  ASSERT_EQ(1u, w.view.saveDialogs.size());
  EXPECT_EQ(path.string(), w.view.saveDialogs[0].fileName);
  EXPECT_EQ("パラメータ保存ファイル名指定", w.view.saveDialogs[0].title);
  w.Add("second");
  EXPECT_EQ(1u, w.view.saveDialogs.size());
  EXPECT_FALSE(w.s.Modified);
  const Result<ParameterFileContents> read = ReadParameterFileAt(path);
  ASSERT_TRUE(read.IsOk());
  ASSERT_EQ(2, read.Value().list.Count());
  EXPECT_EQ("second", read.Value().list.sets[0].Name);
}

// Set 1's negative Age fails validation, so its old result (2) survives while set 0 gets a fresh
// one. Progress is reported for each set (1, 2) and ended once. Writing the workbook to the chosen
// path clears Modified.
TEST(RecalculateAll, StoresFreshResultsAndKeepsThoseOfInvalidSets) {
  Workbench w;
  w.s.settings.SaveResults = 2;
  w.Add("one");
  w.Add("two");
  w.s.list.sets[0].Results[0] = 1;
  w.s.list.sets[1].Results[0] = 2;
  w.s.list.sets[1].Numbers[StoredSet::Age] = -3;  // fails validation
  w.view.savePaths = {(w.folder / "all.pdt").string()};
  w.controller.OnRecalculateAll();
  EXPECT_EQ("全計算", w.view.questions.back().title);
  EXPECT_NE(1, w.s.list.sets[0].Results[0]);
  EXPECT_EQ(2, w.s.list.sets[1].Results[0]);
  EXPECT_EQ((std::vector<int>{1, 2}), w.view.progress);
  EXPECT_EQ(1, w.view.progressEnded);
  EXPECT_FALSE(w.s.Modified);
}

// Issue 8: cancelling keeps what was recalculated, says how much, and writes nothing.
TEST(RecalculateAll, CancelKeepsTheSetsDoneAndSaysHowMany) {
  Workbench w(1);
  w.s.settings.SaveResults = 2;
  w.view.savePaths = {(w.folder / "all.pdt").string()};
  for (const char* name : {"a", "b", "c", "d"}) w.Add(name);
  ASSERT_TRUE(fs::exists(w.folder / "all.pdt"));
  const auto written = fs::last_write_time(w.folder / "all.pdt");
  for (StoredSet& set : w.s.list.sets) set.Results[0] = 1;
  // The fake view cancels at the second progress step, so sets 0 and 1 are recalculated and sets 2
  // and 3 keep the marker 1. The message reports the count done ("2件"), and the list stays
  // modified.
  w.view.cancelAt = 2;
  w.controller.OnRecalculateAll();
  EXPECT_NE(1, w.s.list.sets[0].Results[0]);
  EXPECT_NE(1, w.s.list.sets[1].Results[0]);
  EXPECT_EQ(1, w.s.list.sets[2].Results[0]);
  EXPECT_EQ(1, w.s.list.sets[3].Results[0]);
  EXPECT_EQ(1, w.view.progressEnded);
  ASSERT_FALSE(w.view.messages.empty());
  EXPECT_NE(std::string::npos, w.view.messages.back().text.find("2件"));
  EXPECT_TRUE(w.s.Modified);
  EXPECT_EQ(written, fs::last_write_time(w.folder / "all.pdt"));
}

// Sets the window does not paint are calculated without building their display: the stored
// results and what the window shows at the end are those of a run that built every display.
TEST(RecalculateAll, SkippingUnpaintedDisplaysChangesNothingShown) {
  // Runs the same five sets, with trunk 0, 10, 20, 30 and 40, once painting every set and once
  // painting almost none. The stored results and the final report must match.
  const auto run = [](int paintEvery) {
    Workbench w;
    w.s.settings.SaveResults = 2;
    w.view.savePaths = {(w.folder / "all.pdt").string()};
    for (const char* name : {"a", "b", "c", "d", "e"}) {
      w.s.form.Text(Field::T) = std::to_string(10 * w.s.list.Count());
      w.Add(name);
    }
    w.controller.OnNameChosen(1);  // the set the window shows again at the end
    w.view.paintEvery = paintEvery;
    w.controller.OnRecalculateAll();
    std::vector<StoredSet> sets = w.s.list.sets;
    return std::make_pair(sets, w.s.results.txtRst);
  };
  const auto everyDisplay = run(1);
  const auto lastOnly = run(1000);
  ASSERT_EQ(everyDisplay.first.size(), lastOnly.first.size());
  for (size_t i = 0; i < lastOnly.first.size(); ++i)
    EXPECT_EQ(everyDisplay.first[i].Results, lastOnly.first[i].Results) << i;
  EXPECT_FALSE(lastOnly.second.empty());
  EXPECT_EQ(everyDisplay.second, lastOnly.second);
}

// StoreDigitizedSet places sets by name order, not by AddPosition: 000120 lands between 000100 and
// 000200. Storing an existing name replaces that set (count stays 3, trunk now 55). Names lower
// than all and higher than all go to the ends.
TEST(StoreDigitizedSet, KeepsNameOrder) {
  Workbench w;
  w.s.settings.AddPosition = 2;
  w.Add("000100");
  w.Add("000200");
  w.controller.StoreDigitizedSet("000120");
  EXPECT_EQ((std::vector<std::string>{"000100", "000120", "000200"}), w.Names());
  w.s.form.Text(Field::T) = "55";
  w.controller.StoreDigitizedSet("000120");
  EXPECT_EQ(3, w.s.list.Count());
  EXPECT_EQ(55, w.s.list.sets[1].Numbers[StoredSet::TrunkIncli]);
  w.controller.StoreDigitizedSet("000050");
  w.controller.StoreDigitizedSet("000300");
  EXPECT_EQ((std::vector<std::string>{"000050", "000100", "000120", "000200", "000300"}),
            w.Names());
}

// "taken" gets the .pdt extension and so names an existing file. Declining the overwrite question,
// which defaults to No, leaves the path and title unchanged.
TEST(FileMenu, DecliningToOverwriteLeavesPathAndTitle) {
  Workbench w;
  w.Add("a");
  std::ofstream(w.folder / "taken.pdt") << "x";
  const std::string path = w.s.filePath, title = w.s.title;
  w.view.savePaths = {(w.folder / "taken").string()};
  w.view.answers = {false};
  w.controller.OnSaveWorkbookAs();
  EXPECT_EQ("指定されたファイルは既に存在します.\r\n上書きしてよろしいですか",
            w.view.questions.back().text);
  EXPECT_TRUE(w.view.questions.back().defaultNo);
  EXPECT_EQ(path, w.s.filePath);
  EXPECT_EQ(title, w.s.title);
}

// Save As adds .pdt to a bare name, retitles the window and clears Modified. New gives an empty
// untitled workbook, and Open reads both sets back.
TEST(FileMenu, SaveAsAppendsTheExtensionAndOpenReadsItBack) {
  Workbench w;
  w.Add("a");
  w.Add("b");
  w.view.savePaths = {(w.folder / "work").string()};
  w.controller.OnSaveWorkbookAs();
  EXPECT_EQ((w.folder / "work.pdt").string(), w.s.filePath);
  EXPECT_EQ("Lumbatec ver.2.52.2 - work.pdt", w.s.title);
  EXPECT_FALSE(w.s.Modified);

  w.controller.OnNewWorkbook();
  EXPECT_EQ(0, w.s.list.Count());
  EXPECT_EQ("Lumbatec ver.2.52.2 - 無題.pdt", w.s.title);
  w.view.openPaths = {(w.folder / "work.pdt").string()};
  w.controller.OnOpenWorkbook();
  EXPECT_EQ(2, w.s.list.Count());
  EXPECT_EQ("b", w.s.cmbPName.text);  // added before "a"
}

// Choice 1 declines saving the changes first. With no open path queued the open dialog returns
// nothing, so the path, list and Modified flag all stay as they were.
TEST(FileMenu, ACancelledDialogChangesNothing) {
  Workbench w;
  w.Add("a");
  const std::string path = w.s.filePath;
  w.view.choiceAnswers = {1};     // not saved now ("いいえ")
  w.controller.OnOpenWorkbook();  // and the open dialog is cancelled
  EXPECT_EQ(path, w.s.filePath);
  EXPECT_EQ(1, w.s.list.Count());
  EXPECT_TRUE(w.s.Modified);
}

// A file that cannot be parsed is reported under the file-error title, and the window falls back
// to an empty, untitled workbook with no path.
TEST(FileMenu, AnUnreadableFileLeavesANewUntitledWorkbook) {
  Workbench w;
  const fs::path bad = w.folder / "bad.pdt";
  std::ofstream(bad, std::ios::binary) << "Lumbatec2.5\r\n 1 , 2 , 59 \r\nx\r\ny\r\n\"a\",1\r\n";
  w.view.openPaths = {bad.string()};
  w.controller.OnOpenWorkbook();
  ASSERT_FALSE(w.view.messages.empty());
  EXPECT_EQ("ファイル指定エラー", w.view.messages.back().title);
  EXPECT_EQ("", w.s.filePath);
  EXPECT_EQ(0, w.s.list.Count());
  EXPECT_EQ("Lumbatec ver.2.52.2 - 無題.pdt", w.s.title);
}

// The video beside the workbook is found despite the upper-case .PDT extension. Answering yes sets
// the picture path, opens the digitizer window once and starts a 100 ms load timer. Answering no
// on a later open closes the digitizer, and no new window is opened.
TEST(FileMenu, OpeningOffersTheVideoOfTheSameName) {
  Workbench w;
  w.Add("a");
  w.view.savePaths = {(w.folder / "clip.PDT").string()};
  w.controller.OnSaveWorkbookAs();
  std::ofstream(w.folder / "clip.avi") << "";
  w.view.openPaths = {(w.folder / "clip.PDT").string()};
  w.controller.OnOpenWorkbook();
  EXPECT_EQ("aviファイルも開きますか", w.view.questions.back().text);
  EXPECT_EQ((w.folder / "clip.avi").string(), w.s.digitizer.picturePath);
  // Yes opens the digitizer, which loads the video on its timer.
  EXPECT_TRUE(w.s.digitizer.open);
  EXPECT_EQ(1, w.view.digitizerWindowsOpened);
  EXPECT_EQ(std::vector<int>{100}, w.view.digitizerLoadTimers);

  w.view.answers = {false};
  w.view.openPaths = {(w.folder / "clip.PDT").string()};
  w.controller.OnOpenWorkbook();
  EXPECT_FALSE(w.s.digitizer.open);
  EXPECT_EQ(1, w.view.digitizerWindowsOpened);
}

// Deleting the only set leaves Modified true, but with no sets OnQuit returns true without asking.
// With a set and no path, choosing yes opens a save dialog; cancelling it makes OnQuit return
// false.
TEST(FileMenu, QuitAsksOnlyWithUnsavedSets) {
  Workbench w;
  w.Add("a");
  w.controller.OnDelete();
  EXPECT_TRUE(w.s.Modified);
  const size_t asked = w.view.questions.size();
  EXPECT_TRUE(w.controller.OnQuit());
  EXPECT_EQ(asked, w.view.questions.size());

  w.Add("b");
  w.s.filePath.clear();
  w.view.choiceAnswers = {0};  // "はい"
  w.view.savePaths = {};  // the save dialog is cancelled: the program stays open
  EXPECT_FALSE(w.controller.OnQuit());
  EXPECT_EQ("現在のファイルを保存しますか", w.view.choices.back().text);
}

// The hand-off timer copies the measured angles into the form: T 33.25 shows as "33.25", and Ld
// 0.405 shows in centimetres as "40.5". It marks the digitizer as the origin, stores the set under
// the proposed name and clears the request.
TEST(HandOff, ShowsTheMeasuredAnglesAndStoresInNameOrder) {
  Workbench w;
  ParameterSet& working = w.s.model.working;
  working.T = 33.25;
  working.Ld = 0.405;
  w.s.digitizer.storeRequest = true;
  w.s.digitizer.proposedName = "000010";
  w.controller.OnHandOffTimer();
  EXPECT_EQ("33.25", w.s.form.Text(Field::T));
  EXPECT_EQ("40.5", w.s.form.Text(Field::Ld));
  EXPECT_EQ(kOriginDigitizer, w.s.ShowOrigin);
  ASSERT_EQ(1, w.s.list.Count());
  EXPECT_EQ("000010", w.s.list.sets[0].Name);
  EXPECT_FALSE(w.s.digitizer.storeRequest);
}

// A measured posture the model cannot take is shown with its problem and not stored.
TEST(HandOff, DoesNotStoreAPostureTheModelCannotTake) {
  Workbench w;
  ParameterSet& working = w.s.model.working;
  working.T = 0;
  working.K = 180;
  working.V = -180;  // a hip angle of 90 - T - V + K = 450 degrees
  w.s.digitizer.storeRequest = true;
  w.s.digitizer.proposedName = "000126";
  w.controller.OnHandOffTimer();
  EXPECT_EQ(0, w.s.list.Count());
  ASSERT_FALSE(w.view.messages.empty());
  EXPECT_NE(std::string::npos, w.view.messages.back().text.find("「000126」は保存していません"));
  EXPECT_NE(std::string::npos, w.view.messages.back().text.find("腰屈曲角"));
  EXPECT_FALSE(w.s.digitizer.storeRequest);
}

}  // namespace
}  // namespace lumbatec
