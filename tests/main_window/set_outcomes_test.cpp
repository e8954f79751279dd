/*
 * Checks CalcSetOutcomes, which gives every stored set of a workbook its results and foot range,
 * and WithOutcomeResults, which writes those results into copies of the sets. Stored results are
 * taken unchanged. A set without them is evaluated to match what the main window shows when that
 * set is chosen, and a blank field carries over from the set before. Invalid inputs give no
 * results. An optional OutcomeCache reuses results only for the settings pair it was filled with.
 */
#include "main_window/set_outcomes.h"

#include <gtest/gtest.h>

#include "main_window/default_set.h"
#include "main_window_fixture.h"
#include "model/segments.h"

namespace lumbatec {
namespace {

// Starting from the default set and changing one number makes each case differ from the default in
// a single input.
StoredSet SetWith(const char* name, StoredSet::Column column, double value) {
  StoredSet set = DefaultStoredSet();
  set.Name = name;
  set.Numbers[column] = value;
  return set;
}

// What the main window stores for each set after showing it.
std::vector<StoredResults> ShownResults(const ParameterList& list) {
  // One window chooses the sets in list order, so each set is shown right after the one before it.
  Window w;
  w.s.list = list;
  std::vector<StoredResults> shown;
  for (int i = 0; i < list.Count(); ++i) {
    w.controller.OnNameChosen(i);
    shown.push_back(StoredResultsOf(w.s.model.working.results));
  }
  return shown;
}

TEST(SetOutcomes, StoredResultsAreTakenAsTheyAre) {
  ParameterList list;
  list.sets = {DefaultStoredSet()};
  // Only the first result is nonzero, yet the whole array must come back unchanged and
  // unevaluated.
  list.sets[0].Results[0] = 1234.5f;
  const std::vector<SetOutcome> o = CalcSetOutcomes(list, {});
  ASSERT_EQ(1u, o.size());
  EXPECT_TRUE(o[0].hasResults);
  EXPECT_FALSE(o[0].evaluated);
  EXPECT_EQ(list.sets[0].Results, o[0].results);
}

TEST(SetOutcomes, ASetWithoutResultsGetsWhatShowingItCalculates) {
  ParameterList list;
  // The three sets change different inputs: trunk inclination, standing or sitting, and the first
  // ground point.
  list.sets = {SetWith("bent", StoredSet::TrunkIncli, 70), SetWith("seated", StoredSet::StandSit, 2),
               SetWith("kneeling", StoredSet::GroundPoint1, 1)};
  const std::vector<SetOutcome> o = CalcSetOutcomes(list, {});
  const std::vector<StoredResults> shown = ShownResults(list);
  for (size_t i = 0; i < o.size(); ++i) {
    EXPECT_TRUE(o[i].evaluated);
    EXPECT_TRUE(o[i].hasResults);
    EXPECT_EQ(shown[i], o[i].results) << list.sets[i].Name;
  }
  const std::vector<StoredSet> filled = WithOutcomeResults(list, o);
  EXPECT_EQ(shown[1], filled[1].Results);
  // Filling replaces only the results; the inputs stay as they were.
  EXPECT_EQ(list.sets[1].Numbers, filled[1].Numbers);
}

TEST(SetOutcomes, InvalidInputsGiveNoResultsAndExportZeros) {
  ParameterList list;
  list.sets = {SetWith("no age", StoredSet::Age, 0)};
  const std::vector<SetOutcome> o = CalcSetOutcomes(list, {});
  EXPECT_FALSE(o[0].hasResults);
  EXPECT_FALSE(o[0].hasFeet);
  // An invalid set exports a value-initialized results array.
  EXPECT_EQ(StoredResults{}, WithOutcomeResults(list, o)[0].Results);
}

// As when all sets are recalculated: a blank box keeps the value of the set before.
TEST(SetOutcomes, ABlankFieldCarriesOverFromTheSetBefore) {
  ParameterList list;
  list.sets = {SetWith("bent", StoredSet::TrunkIncli, 70),
               SetWith("blank", StoredSet::TrunkIncli, kEmptyMarker),
               SetWith("default", StoredSet::Age, 30)};
  const std::vector<SetOutcome> o = CalcSetOutcomes(list, {});
  // The blank trunk inclination takes 70 from "bent", so both give the same results. The third set
  // has no blank, so it does not inherit 70.
  EXPECT_EQ(o[0].results, o[1].results);
  EXPECT_NE(o[0].results, o[2].results);
}

TEST(SetOutcomes, SupportRangeIsTheFootOfTheSetsBody) {
  ParameterList list;
  list.sets = {SetWith("tall", StoredSet::Height, 190)};
  list.sets[0].Results[0] = 1;  // stored: the range is still computed
  // The stored result does not skip the foot range. The range must equal the segments of a 1.9 m,
  // 65 kg body under the same settings argument 1.
  const SetOutcome o = CalcSetOutcomes(list, {1, 1})[0];
  ParameterSet body;
  body.Ht = 1.9;
  body.Bw = 65;
  const SegmentTable segments = CalcSegments(body, 1);
  ASSERT_TRUE(o.hasFeet);
  EXPECT_DOUBLE_EQ(segments.FootRear, o.footRear);
  EXPECT_DOUBLE_EQ(segments.FootFront, o.footFront);
}

TEST(SetOutcomes, TheCacheAnswersOnlyForTheSettingsItWasFilledWith) {
  ParameterList list;
  list.sets = {SetWith("older", StoredSet::Age, 50)};
  OutcomeCache cache;
  const StoredResults first = CalcSetOutcomes(list, {2, 1}, &cache)[0].results;
  EXPECT_EQ(first, CalcSetOutcomes(list, {2, 1}, &cache)[0].results);
  // The same cache with other settings must compute afresh and match an uncached call.
  const StoredResults genaidy = CalcSetOutcomes(list, {2, 3}, &cache)[0].results;
  EXPECT_EQ(genaidy, CalcSetOutcomes(list, {2, 3})[0].results);
  EXPECT_NE(first[9], genaidy[9]);  // FcLim of another criterion
}

}  // namespace
}  // namespace lumbatec
