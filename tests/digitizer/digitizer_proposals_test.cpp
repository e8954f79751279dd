#include <gtest/gtest.h>

#include "digitizer_test_support.h"

namespace lumbatec {
namespace {

// A figure somewhere inside the picture, other than the base frames.
PostureFrame Proposed() {
  PostureFrame f;
  f.points = {{{0.5, 0.1}, {0.45, 0.25}, {0.4, 0.5}, {0.5, 0.7}, {0.45, 0.9}, {0.6, 0.4}}};
  return f;
}

// The markers of the figure in landmark order: the circles of the display list.
std::vector<CircleItem> Markers(const DisplayList& list) {
  std::vector<CircleItem> markers;
  for (const Primitive& p : list.items) {
    if (const auto* c = std::get_if<CircleItem>(&p)) markers.push_back(*c);
  }
  return markers;
}

bool Hollow(const CircleItem& c) { return !c.fill.has_value(); }

TEST(DigitizerProposals, ProposalBecomesTheFrameAndTheFacingWithUnsureMarkersHollow) {
  Digitizer d;
  d.dg.OnWindowStart();
  d.dg.OnLandmarksProposed(Proposed(), Facing::Left, {false, false, true, false, true, false});
  EXPECT_EQ(Proposed(), d.Frame());
  EXPECT_EQ("L", d.m.settings.BaseFacing);
  const std::vector<CircleItem> markers = Markers(d.s.figure);
  ASSERT_EQ(6u, markers.size());
  for (int i = 0; i < kLandmarkCount; ++i) {
    EXPECT_EQ(i == 2 || i == 4, Hollow(markers[i])) << i;
    EXPECT_EQ(d.dg.PointOf(Proposed().points[i]).x, markers[i].centre.x);
  }
}

// Moving a hollow marker shows it was checked: it is drawn filled, and stays so when it
// goes back; a new picture or base figure drops the marks.
TEST(DigitizerProposals, MovedOrReplacedLandmarksAreNoLongerUnsure) {
  Digitizer d;
  d.dg.OnWindowStart();
  d.dg.OnLandmarksProposed(Proposed(), Facing::Right, {true, true, false, false, false, false});
  d.dg.OnMousePress(d.At(0));
  d.dg.OnMouseMove(d.At(0, 0.05, 0));
  d.dg.OnMouseMove(d.At(0, -0.05, 0));
  d.dg.OnMouseRelease();
  std::vector<CircleItem> markers = Markers(d.s.figure);
  EXPECT_FALSE(Hollow(markers[0]));
  EXPECT_TRUE(Hollow(markers[1]));

  d.dg.OnBasePostureChosen(1);
  for (const CircleItem& c : Markers(d.s.figure)) EXPECT_FALSE(Hollow(c));

  d.dg.OnLandmarksProposed(Proposed(), Facing::Right, {true, true, true, true, true, true});
  d.view.pictures["/data/next.bmp"] = {200, 100};
  d.view.openPaths.push_back("/data/next.bmp");
  d.dg.OnOpenFile();
  EXPECT_EQ(Proposed(), d.Frame());  // inside the picture: the figure stays
  for (const CircleItem& c : Markers(d.s.figure)) EXPECT_FALSE(Hollow(c));
}

}  // namespace
}  // namespace lumbatec
