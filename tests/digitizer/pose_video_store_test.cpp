/*
 * Tests StoreProposedFrame, which measures a proposed video frame and stores it in the main
 * window's list as a set named after its six-digit frame number. Also tests CountFrameSets, which
 * counts the sets whose names are frames of a range. Each storing test builds a fresh Window
 * fixture, so its list starts empty. A stored frame gives an OK result of true. A frame that
 * stores nothing without error gives false. A rejected frame gives a failure whose message begins
 * with the frame name.
 */
#include "digitizer/pose_video_store.h"

#include <gtest/gtest.h>

#include "digitizer/measure_posture.h"
#include "main_window/main_window_fixture.h"

namespace lumbatec {
namespace {

// A proposal of the standing base figure ("立位"), facing as given.
ProposedVideoFrame Standing(int frame, char facing = 'R') {
  ProposedVideoFrame f;
  f.frame = frame;
  f.found = true;
  f.proposal.facing = facing;
  // Base figure 3 supplies the six landmark positions; its X and Y are copied into the proposal's
  // points one by one.
  const PostureFrame base = BasePostureFrame(3);
  for (int i = 0; i < kLandmarkCount; ++i) {
    f.proposal.points[i] = {base.points[i].X, base.points[i].Y};
  }
  return f;
}

const StoredSet* Find(const MainState& s, const std::string& name) {
  for (const StoredSet& set : s.list.sets) {
    if (set.Name == name) return &set;
  }
  return nullptr;
}

TEST(PoseVideoStore, StoresTheMeasuredFrameUnderItsNameWithItsLandmarks) {
  Window w;
  const ProposedVideoFrame f = Standing(150, 'L');
  // The set must be written: the result is OK and carries true.
  const Result<bool> stored = StoreProposedFrame(w.controller, f, 90, ExistingFrameSets::Overwrite);
  ASSERT_TRUE(stored.IsOk());
  EXPECT_TRUE(stored.Value());
  // Frame 150 is stored under its zero-padded six-digit name.
  const StoredSet* set = Find(w.s, "000150");
  ASSERT_NE(nullptr, set);
  // The proposal's facing character 'L' is stored as the text "L".
  EXPECT_EQ("L", set->FDirec);
  EXPECT_EQ(LandmarkValues(ProposedFrame(f.proposal)), set->Landmarks);
  // The stored numbers must equal a measurement of the same frame made here with the same facing
  // and arguments.
  const Measurement m = MeasurePosture(ProposedFrame(f.proposal), Facing::Left, 90, 1.7);
  ASSERT_TRUE(m.ok);
  EXPECT_EQ(m.posture.T, set->Numbers[StoredSet::TrunkIncli]);
  EXPECT_EQ(m.posture.K, set->Numbers[StoredSet::KneeAngle]);
  // Load distance is stored multiplied by 100, so it is compared within a tolerance rather than
  // exactly.
  EXPECT_NEAR(m.posture.Ld * 100, set->Numbers[StoredSet::LoadDist], 1e-9);
}

TEST(PoseVideoStore, ExistingSetsAreOverwrittenOrKeptAsChosen) {
  Window w;
  ASSERT_TRUE(
      StoreProposedFrame(w.controller, Standing(30), 90, ExistingFrameSets::Overwrite).IsOk());
  ProposedVideoFrame bent = Standing(30);
  // Moving the head and shoulder changes the landmarks, so a kept set can be told apart from an
  // overwritten one.
  bent.proposal.points[0] = {0.6, 0.2};  // the head forward: another neck angle
  bent.proposal.points[1] = {0.55, 0.3};
  // With Keep, an existing set of the same name is left as it was and the result is OK but false.
  const Result<bool> kept = StoreProposedFrame(w.controller, bent, 90, ExistingFrameSets::Keep);
  ASSERT_TRUE(kept.IsOk());
  EXPECT_FALSE(kept.Value());
  EXPECT_EQ(LandmarkValues(ProposedFrame(Standing(30).proposal)), Find(w.s, "000030")->Landmarks);
  ASSERT_TRUE(StoreProposedFrame(w.controller, bent, 90, ExistingFrameSets::Overwrite).IsOk());
  EXPECT_EQ(LandmarkValues(ProposedFrame(bent.proposal)), Find(w.s, "000030")->Landmarks);
  // Overwriting replaces the set under the same name, so the list still holds one set.
  EXPECT_EQ(1, w.s.list.Count());
}

TEST(PoseVideoStore, FrameWithoutAProposalOrNotMeasurableStoresNothing) {
  Window w;
  ProposedVideoFrame none = Standing(15);
  none.found = false;
  // A frame with no proposal is not an error: the result is OK, false, and nothing is stored.
  const Result<bool> nothing =
      StoreProposedFrame(w.controller, none, 90, ExistingFrameSets::Overwrite);
  ASSERT_TRUE(nothing.IsOk());
  EXPECT_FALSE(nothing.Value());
  ProposedVideoFrame point = Standing(45);
  // With all six landmarks on one spot, measurement cannot succeed, and storing must fail instead
  // of writing a set.
  point.proposal.points.fill({0.5, 0.5});  // every segment of zero length
  const Result<bool> failed =
      StoreProposedFrame(w.controller, point, 90, ExistingFrameSets::Overwrite);
  EXPECT_FALSE(failed.IsOk());
  // find returning 0 means the message begins with the frame name and a colon.
  EXPECT_EQ(0u, failed.Message().find("000045: "));
  EXPECT_EQ(0, w.s.list.Count());
}

TEST(PoseVideoStore, CountsTheSetsNamedByFramesOfTheRange) {
  ParameterList list;
  for (const char* name : {"000000", "000015", "000016", "000030", "000900", "15", "abcdef"}) {
    list.sets.push_back(StoredSet{});
    list.sets.back().Name = name;
  }
  // Frames of 0..899 every 15 are 0, 15, 30 and so on, so "000000", "000015" and "000030" count.
  // "000016" is not a multiple of 15, "000900" lies past 899, and "15" and "abcdef" are not frame
  // names: 3 in all.
  EXPECT_EQ(3, CountFrameSets(list, {0, 899, 15}));
  // Frames of 16..30 every 2 include 16 and 30, and no other name on the list.
  EXPECT_EQ(2, CountFrameSets(list, {16, 30, 2}));
  // A step of 0 gives no frames at all, so nothing counts.
  EXPECT_EQ(0, CountFrameSets(list, {0, 899, 0}));
}

TEST(PoseVideoStore, APostureTheModelCannotTakeIsReportedNotStored) {
  Window w;
  // The legs seen end-on, the shank pointing back just below the ankle and the thigh
  // going on behind it: the hip angle measures beyond 360 degrees.
  ProposedVideoFrame legsBack = Standing(126);
  legsBack.proposal.points = {{{0.3, 0.45}, {0.3, 0.6}, {0.3, 0.91},
                               {0.5, 0.905}, {0.7, 0.9}, {0.4, 0.7}}};
  const Measurement m = MeasurePosture(ProposedFrame(legsBack.proposal), Facing::Right, 90, 1.7);
  ASSERT_TRUE(m.ok);
  ASSERT_GT(90 - m.posture.T - m.posture.V + m.posture.K, 360);
  const Result<bool> stored =
      StoreProposedFrame(w.controller, legsBack, 90, ExistingFrameSets::Overwrite);
  ASSERT_FALSE(stored.IsOk());
  // The frame name prefixes the hip flexion angle error, and the list stays empty.
  EXPECT_EQ(0u, stored.Message().find("000126: 腰屈曲角設定エラー"));
  EXPECT_EQ(0, w.s.list.Count());
}

}  // namespace
}  // namespace lumbatec
