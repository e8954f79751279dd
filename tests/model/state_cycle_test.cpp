/*
 * Checks StateCycleFinder::Record, which stores each state vector it gets and returns the index of
 * an earlier identical state, or -1 for a new one. States match only bit for bit, so 0.0 and -0.0
 * are different states. Once kCapacity states are stored, a new state is not stored, so repeating
 * it still gives -1.
 */
#include "model/state_cycle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lumbatec {
namespace {

TEST(StateCycleFinder, AnswersThePassOfTheSameStateBitForBit) {
  StateCycleFinder finder;
  EXPECT_EQ(-1, finder.Record({1.0, 2.0}));
  EXPECT_EQ(-1, finder.Record({2.0, 1.0}));
  EXPECT_EQ(-1, finder.Record({0.0, 2.0}));
  EXPECT_EQ(-1, finder.Record({-0.0, 2.0}));  // equal to 0.0, but not bit for bit
  EXPECT_EQ(-1, finder.Record({std::nextafter(1.0, 2.0), 2.0}));
  // Indices count from the first recorded state: {2.0, 1.0} came second, so its index is 1.
  EXPECT_EQ(1, finder.Record({2.0, 1.0}));
  EXPECT_EQ(3, finder.Record({-0.0, 2.0}));
  EXPECT_EQ(0, finder.Record({1.0, 2.0}));
}

TEST(StateCycleFinder, FindsAFullCycleOfManyStates) {
  StateCycleFinder finder;
  // Each of the 1000 states is recorded once, and then the second pass returns its first-pass
  // index.
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(-1, finder.Record({i * 0.1, -i * 0.1}));
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(i, finder.Record({i * 0.1, -i * 0.1}));
}

TEST(StateCycleFinder, StopsRecordingWhenFull) {
  StateCycleFinder finder;
  for (int i = 0; i < StateCycleFinder::kCapacity; ++i) finder.Record({double(i), 0});
  EXPECT_EQ(-1, finder.Record({-1.0, 0}));
  EXPECT_EQ(-1, finder.Record({-1.0, 0}));
}

}  // namespace
}  // namespace lumbatec
