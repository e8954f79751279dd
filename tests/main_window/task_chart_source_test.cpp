/*
 * Checks TaskChartSource, which follows a workbook and its settings and gives, per set, a name,
 * optional Fc and FcLim, and an optional foot range. Follow returns true when the sets or settings
 * changed, and false when only the current position moved. Stored results are used as they are;
 * other sets are evaluated, and EvaluatedCount counts those.
 */
#include "main_window/task_chart_source.h"

#include <gtest/gtest.h>

#include "main_window/default_set.h"

namespace lumbatec {
namespace {

ParameterList TwoSets() {
  ParameterList list;
  StoredSet stored = DefaultStoredSet();
  stored.Name = "stored";
  stored.Results[0] = 2500;  // Fc
  stored.Results[9] = 3400;  // FcLim
  StoredSet bare = DefaultStoredSet();
  bare.Name = "bare";
  bare.Numbers[StoredSet::Age] = 0;  // invalid: no results can be computed
  // The third set has no stored results but valid inputs, so it is the one set evaluated.
  list.sets = {stored, bare, DefaultStoredSet()};
  return list;
}

TEST(TaskChartSource, StoredResultsEvaluatedOnesAndGaps) {
  TaskChartSource source;
  ASSERT_TRUE(source.Follow(TwoSets(), {}));
  const std::vector<TaskChartSet>& sets = source.Sets();
  ASSERT_EQ(3u, sets.size());
  EXPECT_EQ("stored", sets[0].name);
  EXPECT_EQ(2500, sets[0].results->Fc);
  EXPECT_EQ(3400, sets[0].results->FcLim);
  ASSERT_TRUE(sets[0].feet.has_value());
  // The foot range puts the heel at a negative position and the toe at a positive one.
  EXPECT_LT(sets[0].feet->heel, 0);
  EXPECT_GT(sets[0].feet->toe, 0);
  EXPECT_FALSE(sets[1].results.has_value());
  EXPECT_FALSE(sets[1].feet.has_value());
  EXPECT_GT(sets[2].results->Fc, 0);
  EXPECT_EQ(1, source.EvaluatedCount());  // the invalid set could not be evaluated
}

TEST(TaskChartSource, FollowsChangesOfTheSetsAndSettingsButNotOfTheCurrentPosition) {
  TaskChartSource source;
  ParameterList list = TwoSets();
  ASSERT_TRUE(source.Follow(list, {}));
  list.current = 3;
  EXPECT_FALSE(source.Follow(list, {}));
  list.sets.pop_back();
  EXPECT_TRUE(source.Follow(list, {}));
  EXPECT_EQ(2u, source.Sets().size());
  // A change of settings alone counts as a change.
  EXPECT_TRUE(source.Follow(list, {1, 1}));
  list.sets[0].Results[0] = 2600;  // recalculated
  EXPECT_TRUE(source.Follow(list, {1, 1}));
  EXPECT_EQ(2600, source.Sets()[0].results->Fc);
}

}  // namespace
}  // namespace lumbatec
