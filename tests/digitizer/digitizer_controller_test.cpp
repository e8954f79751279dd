/*
 * Tests the digitizer controller through the Digitizer fixture. Each test calls handlers in the
 * order the windows would, with OnWindowStart first, then checks the settings, set list, form
 * fields, figure, and the timers and messages the fixture records. The areas covered are the
 * start-up frame and picture geometry, the drawn figure, marker dragging, base posture and facing,
 * camera angle stepping, hand-off to the main window, redraw requests and closing. Hand-off
 * happens in two steps: a decide handler only queues a timer of 10, and nothing reaches the form
 * or the set list until d.main.OnHandOffTimer runs.
 */
#include <gtest/gtest.h>

#include "digitizer_test_support.h"
#include "workbook/stored_set.h"

namespace lumbatec {
namespace {

// The numbers are fixed values for every field, and the landmarks are copied from the given frame.
StoredSet SetWithLandmarks(const std::string& name, const PostureFrame& frame) {
  StoredSet set;
  set.Name = name;
  set.Numbers = {1, 30, 170, 65, 1, 0, 0, 40, 100, 130, 80, 25, 50, 70, 0, 100, 0, 0};
  set.Landmarks = LandmarkValues(frame);
  return set;
}

TEST(DigitizerStart, EmptyListShowsTheBasePostureEvenOverAFrame) {
  Digitizer d;
  // With no stored set, the base posture setting wins over the frame set just before.
  d.m.settings.BasePosture = 3;
  d.SetFrame(BasePostureFrame(0));
  d.dg.OnWindowStart();
  EXPECT_EQ(BasePostureFrame(3), d.Frame());
  EXPECT_EQ(3, d.s.basePosture);
  EXPECT_EQ("画像計測", d.s.caption);
  EXPECT_FALSE(d.s.enabled.imageSave);
  EXPECT_EQ("90", d.s.cameraAngleText);
  EXPECT_EQ(1, d.view.redrawStops);
}

TEST(DigitizerStart, AStoredSetKeepsItsFrameAndTheBuiltInDrawingFillsTheHeight) {
  Digitizer d;
  PostureFrame frame = BasePostureFrame(1);
  frame.points[Load] = {0.9, 0.9};
  d.m.list.sets = {SetWithLandmarks("a", frame)};
  // current counts from 1, so 1 picks sets[0]. The same rule shows later, where current 1 proposes
  // the name "a".
  d.m.list.current = 1;
  d.SetFrame(frame);
  d.dg.OnWindowStart();
  EXPECT_EQ(frame, d.Frame());
  // 438 x 486 pixels: the height fills 95 % of the 4050 frame units.
  const double height = 0.95 * kPictureFrameHeight, width = 438.0 / 486.0 * height;
  EXPECT_NEAR(height, d.s.geometry.height, 1e-9);
  EXPECT_NEAR(width, d.s.geometry.width, 1e-9);
  // The picture is centred across the frame width. The top margin is half of the 5 % the height
  // leaves free.
  EXPECT_NEAR((kPictureFrameWidth - width) / 2, d.s.geometry.left, 1e-9);
  EXPECT_NEAR(0.025 * kPictureFrameHeight, d.s.geometry.top, 1e-9);
}

TEST(DrawFrame, FiveLinesAndSixYellowMarkersOnThePicture) {
  Digitizer d;
  d.dg.OnWindowStart();
  const DisplayList& list = d.s.figure;
  ASSERT_EQ(11u, list.items.size());
  const PostureFrame f = d.Frame();
  const LineItem& arm = std::get<LineItem>(list.items[4]);
  EXPECT_NEAR(d.dg.PointOf(f.points[Shoulder]).x, arm.from.x, 1e-9);
  EXPECT_NEAR(d.dg.PointOf(f.points[Load]).y, arm.to.y, 1e-9);
  const CircleItem& knee = std::get<CircleItem>(list.items[5 + Knee]);
  EXPECT_NEAR(d.s.geometry.left + f.points[Knee].X * d.s.geometry.width, knee.centre.x, 1e-9);
  // The marker diameter is 165 frame units, so the radius is 82.5.
  EXPECT_EQ(165.0 / 2, knee.radius);
  EXPECT_EQ(kYellow, knee.fill);
}

TEST(Dragging, NearestMarkerWithinAOneTwentiethFollowsTheMouseClampedToThePicture) {
  Digitizer d;
  d.dg.OnWindowStart();
  // An offset of 0.03 in both directions is about 0.042 away from the knee, inside one twentieth
  // (0.05).
  d.dg.OnMousePress(d.At(Knee, 0.03, 0.03));
  ASSERT_TRUE(d.s.dragging);
  EXPECT_EQ(Knee, d.s.dragged);
  const PictureGeometry g = d.s.geometry;
  d.dg.OnMouseMove({g.left + 0.25 * g.width, g.top + 0.5 * g.height});
  EXPECT_EQ((LandmarkPoint{0.25, 0.5}), d.Frame().points[Knee]);
  // A point far left of and below the picture clamps to (0, 1).
  d.dg.OnMouseMove({g.left - 500, g.top + g.height + 500});
  EXPECT_EQ((LandmarkPoint{0, 1}), d.Frame().points[Knee]);
  d.dg.OnMouseRelease();
  // After release, moving the mouse changes no marker.
  d.dg.OnMouseMove({g.left + 0.5 * g.width, g.top});
  EXPECT_EQ((LandmarkPoint{0, 1}), d.Frame().points[Knee]);
}

TEST(Dragging, APressAwayFromEveryMarkerOrOffThePictureDragsNothing) {
  Digitizer d;
  d.dg.OnWindowStart();
  const PostureFrame before = d.Frame();
  d.dg.OnMousePress(d.At(Knee, 0.04, 0.04));  // 0.057 away
  EXPECT_FALSE(d.s.dragging);
  // One unit left of the picture's left edge is off the picture, so the press starts no drag.
  d.dg.OnMousePress({d.s.geometry.left - 1, d.s.geometry.top});
  EXPECT_FALSE(d.s.dragging);
  EXPECT_EQ(before, d.Frame());
}

TEST(Dragging, APressExactlyBetweenTwoMarkersTakesTheLowerIndex) {
  Digitizer d;
  d.dg.OnWindowStart();
  PostureFrame f = d.Frame();
  // The knee and the load sit 0.02 apart, and the press lands 0.01 from each, so the tie goes to
  // the marker with the lower index.
  f.points[Knee] = {0.5, 0.5};
  f.points[Load] = {0.52, 0.5};
  d.SetFrame(f);
  d.dg.OnMousePress(d.dg.PointOf({0.51, 0.5}));
  EXPECT_EQ(Knee, d.s.dragged);
}

TEST(BasePosture, AChoiceBecomesTheSettingAndItsFrameOnlyWhileTheMainWindowIsReady) {
  Digitizer d;
  d.dg.OnWindowStart();
  // While UiReady is false, a chosen posture neither changes the setting nor the frame.
  d.m.UiReady = false;
  d.dg.OnBasePostureChosen(2);
  EXPECT_EQ(0, d.m.settings.BasePosture);
  d.m.UiReady = true;
  d.m.settings.BaseFacing = "L";
  d.dg.OnBasePostureChosen(2);
  EXPECT_EQ(2, d.m.settings.BasePosture);
  PostureFrame expected;
  // The expected frame is posture 2 facing left, because BaseFacing is "L".
  ApplyBaseFrame(expected, 2, Facing::Left);
  EXPECT_EQ(expected, d.Frame());
}

TEST(Flip, TogglesTheFacingSetting) {
  Digitizer d;
  d.dg.OnWindowStart();
  d.dg.OnFlip();
  EXPECT_EQ("L", d.m.settings.BaseFacing);
  d.dg.OnFlip();
  EXPECT_EQ("R", d.m.settings.BaseFacing);
  // Two flips return each X to its base value, within rounding.
  for (int i = 0; i < kLandmarkCount; ++i) {
    EXPECT_NEAR(BasePostureFrame(0).points[i].X, d.Frame().points[i].X, 1e-12);
  }
}

TEST(CameraAngle, ArrowsStepByOneBetweenTenAndHundredSeventy) {
  Digitizer d;
  d.dg.OnWindowStart();
  // Each case sets the text, spins once, and checks the shown text. The values stay between 10 and
  // 170, text that is not a number starts from 90, and 44.6 rounds to 45 before stepping.
  struct Case {
    const char* text;
    SpinDirection direction;
    const char* expected;
  } cases[] = {{"90", SpinDirection::Up, "91"},
               {"10", SpinDirection::Down, "10"},
               {"170", SpinDirection::Up, "170"},
               {"abc", SpinDirection::Down, "89"},
               {"44.6", SpinDirection::Up, "46"}};
  for (const Case& c : cases) {
    d.dg.OnCameraAngleEdited(c.text);
    d.dg.OnCameraAngleSpin(c.direction);
    EXPECT_EQ(c.expected, d.s.cameraAngleText) << c.text;
  }
}

TEST(HandOff, DecideShowsTheMeasuredAnglesAndDerivesTheHipAngle) {
  Digitizer d;
  d.dg.OnWindowStart();  // half-squatting base frame, facing right
  // Text that is not a number makes the decide step reset the camera angle setting to 90,
  // overriding the 45 set just before.
  d.dg.OnCameraAngleEdited("not a number");
  d.m.settings.CameraAngle = 45;
  d.dg.OnDecide();
  EXPECT_EQ(std::vector<int>{10}, d.mainView.timers);
  // A plain decide asks for no storing, which is why the list stays empty at the end.
  EXPECT_FALSE(d.m.digitizer.storeRequest);
  EXPECT_EQ(90, d.m.settings.CameraAngle);
  d.main.OnHandOffTimer();
  EXPECT_EQ("frmDG", d.m.ShowOrigin);
  // These are the angles of the half-squatting base frame facing right, measured at a camera angle
  // of 90.
  EXPECT_EQ("32.2", d.m.form.Text(Field::Nk));
  EXPECT_EQ("45", d.m.form.Text(Field::T));
  EXPECT_EQ("108.4", d.m.form.Text(Field::K));
  EXPECT_EQ("63.4", d.m.form.Text(Field::V));
  EXPECT_EQ("63.2", d.m.form.Text(Field::Ld));
  EXPECT_EQ("70", d.m.form.Text(Field::Lh));
  // The hip angle follows from the trunk, knee and ankle: 90 - 45 - 63.4 + 108.4.
  EXPECT_EQ("90", d.m.form.Text(Field::Rh));
  EXPECT_FALSE(d.m.results.txtRst.empty());
  EXPECT_EQ(0, d.m.list.Count());
}

TEST(HandOff, DecideAndSaveStoresUnderThePictureNameWithLandmarksAndFacing) {
  Digitizer d;
  d.m.settings.SavePolicy = 2;
  // The fixture now holds a 640 x 480 picture at this path and hands the path to the open-file
  // handler.
  d.view.pictures["/data/work1.jpg"] = {640, 480};
  d.view.openPaths.push_back("/data/work1.jpg");
  d.dg.OnWindowStart();
  d.dg.OnOpenFile();
  d.dg.OnFlip();
  d.dg.OnDecideAndSave();
  // The proposed name is the file name without its folder.
  EXPECT_EQ("work1.jpg", d.m.digitizer.proposedName);
  EXPECT_TRUE(d.m.digitizer.storeRequest);
  d.main.OnHandOffTimer();
  ASSERT_EQ(1, d.m.list.Count());
  const StoredSet& stored = d.m.list.sets[0];
  EXPECT_EQ("work1.jpg", stored.Name);
  EXPECT_EQ("L", stored.FDirec);
  // The stored landmarks are exactly the digitizer's frame.
  EXPECT_EQ(d.m.digitizer.postureFrame, stored.Landmarks);
  EXPECT_TRUE(d.m.Modified);
  EXPECT_FALSE(d.m.digitizer.storeRequest);
}

TEST(HandOff, BeforeAnyPictureTheProposedNameIsEmpty) {
  Digitizer d;
  d.dg.OnWindowStart();
  d.dg.OnDecideAndSave();
  EXPECT_EQ("", d.m.digitizer.proposedName);
}

TEST(HandOff, AFrameWithItsBodyOnOneSpotChangesNothingAndSaysWhy) {
  Digitizer d;
  d.dg.OnWindowStart();
  PostureFrame f;
  // With every landmark on one spot, no angle can be measured, so the trunk angle stays, one
  // message is shown, and no hand-off timer is queued.
  for (LandmarkPoint& p : f.points) p = {0.5, 0.5};
  d.SetFrame(f);
  const double trunk = d.m.model.working.T;
  d.dg.OnDecide();
  EXPECT_EQ(trunk, d.m.model.working.T);
  ASSERT_EQ(1u, d.view.messages.size());
  EXPECT_TRUE(d.mainView.timers.empty());
}

TEST(MainWindow, ShowingAStoredSetAsksTheOpenDigitizerToRedrawIt) {
  Digitizer d;
  // Opening the digitizer disables its menu command until the window closes.
  d.main.OnOpenDigitizer();
  EXPECT_EQ(1, d.mainView.digitizerOpened);
  EXPECT_FALSE(d.m.commands.digitize);
  d.dg.OnWindowStart();
  d.m.list.sets = {SetWithLandmarks("a", BasePostureFrame(3)),
                   SetWithLandmarks("b", PostureFrame{})};
  d.m.list.current = 1;
  d.m.ShowOrigin = "frmMain";
  d.main.ShowSet();
  // Showing a set that has landmarks, from the main window, queues a redraw timer of 10 and
  // proposes that set's name.
  EXPECT_EQ(std::vector<int>{10}, d.mainView.digitizerRedrawTimers);
  EXPECT_EQ("a", d.m.digitizer.proposedName);
  d.dg.OnRedrawTimer();
  EXPECT_FALSE(d.m.digitizer.redrawRequest);
  // items[5] is the first marker, compared here with the Head landmark of posture 3.
  EXPECT_NEAR(d.dg.PointOf(BasePostureFrame(3).points[Head]).x,
              std::get<CircleItem>(d.s.figure.items[5]).centre.x, 1e-9);
  // A set without landmarks, or one the digitizer itself handed over, asks nothing.
  d.m.list.current = 2;
  d.main.ShowSet();
  d.m.ShowOrigin = "frmDG";
  d.m.list.current = 1;
  d.main.ShowSet();
  // Only the first ShowSet asked for a redraw.
  EXPECT_EQ(1u, d.mainView.digitizerRedrawTimers.size());
}

TEST(RedrawTimer, WhileBusyTheTimerRunsAgainAndWithoutARequestBusyClears) {
  Digitizer d;
  d.dg.OnWindowStart();
  d.m.digitizer.redrawRequest = true;
  d.m.digitizer.busy = true;
  d.dg.OnRedrawTimer();
  // While busy, the pending redraw is put off by a timer of 100, and busy stays set.
  EXPECT_EQ(std::vector<int>{100}, d.view.redrawTimers);
  EXPECT_TRUE(d.m.digitizer.busy);
  d.dg.OnRedrawTimer();
  EXPECT_FALSE(d.m.digitizer.busy);
}

TEST(Closing, HidesAndReenablesTheMenuItemButOnlyEndsAPreview) {
  Digitizer d;
  d.m.settings.VideoDevice = 0;
  d.camera.names = {"cam"};
  d.main.OnOpenDigitizer();
  d.dg.OnWindowStart();
  d.dg.OnVideoInput();
  // The first close only ends the video preview and returns false, keeping the window open. The
  // second close returns true, marks the digitizer closed and enables the menu command again.
  EXPECT_FALSE(d.dg.OnClose());
  EXPECT_FALSE(d.s.preview);
  EXPECT_TRUE(d.m.digitizer.open);
  EXPECT_TRUE(d.dg.OnClose());
  EXPECT_FALSE(d.m.digitizer.open);
  EXPECT_TRUE(d.m.commands.digitize);
}

}  // namespace
}  // namespace lumbatec
