#include "digitizer/pose_landmarks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace lumbatec {
namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 320;

// A mask over a region of 2 picture pixels a cell, set where `inside` holds for the cell's
// centre.
PersonMask MakeMask(const PoseRegion& region, const std::function<bool(Point)>& inside) {
  PersonMask mask{region, kPoseInputSize, {}};
  mask.cells.resize(kPoseInputSize * kPoseInputSize);
  for (int row = 0; row < kPoseInputSize; ++row) {
    for (int column = 0; column < kPoseInputSize; ++column) {
      const Point centre = RegionToPicture(region, {column + 0.5, row + 0.5});
      mask.cells[row * kPoseInputSize + column] = inside(centre) ? 0.9f : 0.1f;
    }
  }
  return mask;
}

// A worker seen from the right side, facing right; the far (left) side is less visible.
// The mask is the rectangle x 170..230, y 40..300.
PoseResult SideViewFacingRight() {
  PoseResult pose;
  auto set = [&](int index, Point at, double visibility) {
    pose.keypoints[index] = {at, visibility};
  };
  set(kPoseNose, {210, 60}, 0.9);
  set(kPoseRightEar, {195, 62}, 0.9);
  set(kPoseLeftEar, {197, 63}, 0.2);
  set(kPoseRightShoulder, {190, 100}, 0.95);
  set(kPoseLeftShoulder, {192, 100}, 0.3);
  set(kPoseRightHip, {180, 180}, 0.9);
  set(kPoseLeftHip, {182, 181}, 0.4);
  set(kPoseRightKnee, {200, 230}, 0.8);
  set(kPoseLeftKnee, {202, 231}, 0.3);
  set(kPoseRightAnkle, {185, 285}, 0.7);
  set(kPoseLeftAnkle, {187, 286}, 0.2);
  set(kPoseRightWrist, {240, 170}, 0.9);
  set(kPoseLeftWrist, {238, 172}, 0.5);
  set(kPoseRightPinky, {248, 175}, 0.8);
  set(kPoseLeftPinky, {246, 177}, 0.4);
  set(kPoseRightIndex, {250, 168}, 0.8);
  set(kPoseLeftIndex, {248, 170}, 0.4);
  pose.mask = MakeMask({{150, 140}, 512, 0},
                       [](Point p) { return p.x >= 170 && p.x < 230 && p.y >= 40 && p.y < 300; });
  return pose;
}

// The same worker turned to face left: mirrored about x = 128, the left side now near.
PoseResult SideViewFacingLeft() {
  PoseResult pose = SideViewFacingRight();
  for (PoseKeypoint& k : pose.keypoints) k.at.x = 256 - k.at.x;
  const int pairs[][2] = {
      {kPoseLeftEar, kPoseRightEar},     {kPoseLeftShoulder, kPoseRightShoulder},
      {kPoseLeftHip, kPoseRightHip},     {kPoseLeftKnee, kPoseRightKnee},
      {kPoseLeftAnkle, kPoseRightAnkle}, {kPoseLeftWrist, kPoseRightWrist},
      {kPoseLeftPinky, kPoseRightPinky}, {kPoseLeftIndex, kPoseRightIndex}};
  for (const auto& pair : pairs) std::swap(pose.keypoints[pair[0]], pose.keypoints[pair[1]]);
  pose.mask = MakeMask({{150, 140}, 512, 0},
                       [](Point p) { return p.x >= 26 && p.x < 86 && p.y >= 40 && p.y < 300; });
  return pose;
}

void ExpectFraction(Point pixels, Point fraction) {
  EXPECT_NEAR(pixels.x / kWidth, fraction.x, 1e-12);
  EXPECT_NEAR(pixels.y / kHeight, fraction.y, 1e-12);
}

// The head top: where the ray from the shoulder (190, 100) through the ear (195, 62)
// leaves the mask at y = 40, within one step of half a mask cell (1 pixel).
constexpr Point kHeadTopEdge{195 + 5.0 * 22 / 38, 40};

TEST(PoseLandmarks, SideFacingTheCameraGivesTheJointsAndTheFacing) {
  const struct {
    const char* name;
    PoseResult pose;
    double mirror;  // 0 for the right-facing worker, 256 for the mirrored one
    char facing;
  } cases[] = {{"facing right", SideViewFacingRight(), 0, 'R'},
               {"facing left", SideViewFacingLeft(), 256, 'L'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LandmarkProposal p = CalcLandmarkProposal(c.pose, kWidth, kHeight);
    const auto x = [&](double right) { return c.mirror == 0 ? right : c.mirror - right; };
    EXPECT_EQ(c.facing, p.facing);
    ExpectFraction({x(190), 100}, p.points[1]);
    ExpectFraction({x(180), 180}, p.points[2]);
    ExpectFraction({x(200), 230}, p.points[3]);
    ExpectFraction({x(185), 285}, p.points[4]);
    ExpectFraction({x(245), 172}, p.points[5]);  // the mean of the six hand points
    EXPECT_NEAR(x(kHeadTopEdge.x) / kWidth, p.points[0].x, 1.0 / kWidth);
    EXPECT_NEAR(kHeadTopEdge.y / kHeight, p.points[0].y, 1.0 / kHeight);
    EXPECT_GE(p.points[0].y, kHeadTopEdge.y / kHeight);
    const double expected[] = {0.9, 0.95, 0.9, 0.8, 0.7, (0.9 + 0.5 + 0.8 + 0.4 + 0.8 + 0.4) / 6};
    for (int i = 0; i < kProposedLandmarkCount; ++i) {
      EXPECT_NEAR(expected[i], p.confidence[i], 1e-12) << "landmark " << i;
    }
  }
}

TEST(PoseLandmarks, PointsOutsideThePictureGoOntoItsEdgeUnconfirmed) {
  PoseResult pose = SideViewFacingRight();
  pose.keypoints[kPoseRightAnkle].at = {-12, 340};
  pose.keypoints[kPoseRightKnee].at = {256, 320};  // on the edge: still inside
  const LandmarkProposal p = CalcLandmarkProposal(pose, kWidth, kHeight);
  EXPECT_EQ(0, p.points[4].x);
  EXPECT_EQ(1, p.points[4].y);
  EXPECT_EQ(0, p.confidence[4]);
  EXPECT_EQ(1, p.points[3].x);
  EXPECT_EQ(0.8, p.confidence[3]);
}

TEST(PoseLandmarks, HeadTopIsTheEarWhenTheEarLiesOutsideTheMask) {
  PoseResult pose = SideViewFacingRight();
  pose.keypoints[kPoseRightEar].at = {240, 62};
  const LandmarkProposal p = CalcLandmarkProposal(pose, kWidth, kHeight);
  ExpectFraction({240, 62}, p.points[0]);
  EXPECT_EQ(0, p.confidence[0]);
}

// A disc of radius 30 around the ear, seen through a turned region: the walk stops on the
// disc's edge in the direction from the shoulder to the ear, whatever that direction.
TEST(PoseLandmarks, HeadTopWalksToTheMaskEdgeAwayFromTheShoulder) {
  const Point ear{100, 100};
  const PersonMask mask =
      MakeMask({{110, 90}, 300, 0.7}, [&](Point p) { return Distance(p, ear) < 30; });
  for (const Point shoulder : {Point{100, 140}, Point{60, 100}, Point{130, 130}}) {
    const Point top = FindHeadTop(mask, ear, shoulder);
    const double length = Distance(shoulder, ear);
    const Point edge = Along(ear, 30 / length, ear.x - shoulder.x, ear.y - shoulder.y);
    EXPECT_NEAR(0, Distance(edge, top), 300.0 / 256 * 1.5) << shoulder.x << "," << shoulder.y;
  }
  EXPECT_EQ(ear.x, FindHeadTop(mask, ear, ear).x);
  EXPECT_EQ(ear.y, FindHeadTop(PersonMask{}, ear, {100, 140}).y);
}

}  // namespace
}  // namespace lumbatec
