/*
 * Tests which sets can be chosen for comparison, and the CSV export of the open workbook. Choice 0
 * is the working set and choice n is stored set n. A stored set compares with exactly the results
 * that showing it in the form calculates. A choice with invalid inputs, cleared results or no set
 * behind it gives nothing. The export path sits beside the workbook or, without one, in the folder
 * under a default name.
 */
#include "main_window/compared_sets.h"

#include <gtest/gtest.h>

#include "main_window/default_set.h"
#include "main_window/workbook_csv.h"
#include "main_window_fixture.h"
#include "workbook/file_access.h"
#include "workbook_test_support.h"

namespace lumbatec {
namespace {

// One valid set with the trunk inclination changed, and one with an age of 0 whose inputs are
// invalid.
ParameterList TwoSets() {
  ParameterList list;
  StoredSet bent = DefaultStoredSet();
  bent.Name = "前屈";
  bent.Numbers[StoredSet::TrunkIncli] = 70;
  StoredSet broken = DefaultStoredSet();
  broken.Name = "年齢なし";
  broken.Numbers[StoredSet::Age] = 0;
  list.sets = {bent, broken};
  return list;
}

TEST(ComparedSets, ChoicesAreTheWorkingSetThenTheStoredSets) {
  Window w;
  w.s.list = TwoSets();
  EXPECT_EQ((std::vector<std::string>{"作業中のセット", "No.1 前屈", "No.2 年齢なし"}),
            ComparisonChoices(w.s));
}

TEST(ComparedSets, AStoredSetIsWhatShowingItCalculates) {
  Window w;
  w.s.list = TwoSets();
  const std::optional<ComparedSet> working = ComparedChoice(w.s, 0);
  const std::optional<ComparedSet> bent = ComparedChoice(w.s, 1);
  ASSERT_TRUE(working && bent);
  EXPECT_EQ("作業中のセット", working->name);
  EXPECT_EQ(w.s.model.working.results.Fc, working->set.results.Fc);
  EXPECT_EQ("前屈", bent->name);

  const std::string workingText = w.s.form.Text(Field::T);
  // Names are counted from the first stored set, so name 0 is comparison choice 1; showing it
  // replaces the form's text and the working results.
  w.controller.OnNameChosen(0);
  EXPECT_NE(workingText, w.s.form.Text(Field::T));
  for (int i = 0; i < kResultCount; ++i) {
    EXPECT_EQ(ResultValue(w.s.model.working.results, i), ResultValue(bent->set.results, i));
  }
  EXPECT_FALSE(ComparedChoice(w.s, 2).has_value());  // invalid inputs
  EXPECT_FALSE(ComparedChoice(w.s, 3).has_value());  // no such set
}

TEST(ComparedSets, TheWorkingSetWithClearedResultsCannotBeCompared) {
  Window w;
  w.Text(Field::Bw) = "";
  // Emptying the body weight and committing it clears the working results.
  w.controller.OnFieldCommitted(Field::Bw);
  EXPECT_FALSE(ComparedChoice(w.s, 0).has_value());
}

TEST(WorkbookCsv, TheOpenWorkbooksTableUnderItsName) {
  Window w;
  test::ScratchFolder folder;
  w.s.list = TwoSets();
  w.s.filePath = Utf8FromPath(folder / "作業.pdt");
  // The workbook's extension is swapped for .csv in the same folder.
  EXPECT_EQ(Utf8FromPath(folder / "作業.csv"), ProposedCsvPath(w.s));
  const std::string path = ProposedCsvPath(w.s);
  // An empty message means the file was written.
  EXPECT_EQ("", WriteWorkbookCsv(w.s, path, CsvEncoding::Cp932));
  const std::string bytes = test::FileBytes(PathFromUtf8(path));
  // The header starts at the file's first byte.
  EXPECT_EQ(0u, bytes.find("Name,Sex,"));
  EXPECT_NE(std::string::npos, bytes.find(test::Cp932("\"前屈\",1,30,170")));
  w.s.filePath.clear();
  w.s.folder = Utf8FromPath(folder.Path());
  EXPECT_EQ(Utf8FromPath(folder / "無題.csv"), ProposedCsvPath(w.s));
}

}  // namespace
}  // namespace lumbatec
