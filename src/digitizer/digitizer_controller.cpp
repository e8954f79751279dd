// The digitizer window's start, the landmark figure and its markers, base postures, the
// flip, the hand-off of the measured posture to the main window, Timer1 and closing.
#include "digitizer/digitizer_controller.h"

#include <algorithm>
#include <cmath>

#include "digitizer/measure_posture.h"
#include "model/number_text.h"

namespace lumbatec {
namespace {

// Markers are filled yellow circles 165 window units across.
constexpr double kMarkerRadius = 165.0 / 2;
constexpr int kLineColour = kLightRed;
constexpr double kUnsureRing = 1.5;  // base lines, the ring of a hollow marker
// A press farther than this fraction of the picture from every marker drags nothing.
constexpr double kGrabDistance = 1.0 / 20;
// The lines of the figure: head-shoulder, trunk, thigh, shank, arm.
constexpr int kLines[5][2] = {
    {Head, Shoulder}, {Shoulder, Trochanter}, {Trochanter, Knee}, {Knee, Ankle}, {Shoulder, Load}};

}  // namespace

// m_ refers to the main controller's state, so the digitizer reads and writes the same settings,
// model and list as the main window.
DigitizerController::DigitizerController(DigitizerView& view, CaptureDevice& camera,
                                         MainController& main)
    : view_(view), camera_(camera), main_(main), m_(main.MutableState()) {}

// The frame lives in the main state as landmark values and is converted on every read. Edits must
// go through SetFrame for the change to be kept.
PostureFrame DigitizerController::Frame() const {
  return FrameFromValues(m_.digitizer.postureFrame);
}

void DigitizerController::SetFrame(const PostureFrame& frame) {
  m_.digitizer.postureFrame = LandmarkValues(frame);
}

Facing DigitizerController::CurrentFacing() const { return FacingFromText(m_.settings.BaseFacing); }

// Starts from a fresh window state and no pending redraw. The stored frame is drawn only when a
// valid current set exists and its frame is not empty. Otherwise the chosen base posture is laid
// out.
void DigitizerController::OnWindowStart() {
  s_ = DigitizerState{};
  m_.digitizer.busy = false;
  view_.StopRedrawTimer();
  SetUpDevices();
  // The window starts with the built-in drawing whatever was shown before.
  m_.digitizer.picturePath.clear();
  ShowPicture();
  // A stored index outside 0 to kBasePostureCount - 1 is moved to the nearest end.
  s_.basePosture = std::clamp(m_.settings.BasePosture, 0, kBasePostureCount - 1);
  const ParameterList& list = m_.list;
  if (list.Count() > 0 && list.current >= 1 && list.current <= list.Count() &&
      !IsEmptyFrame(Frame())) {
    DrawFrame();
  } else {
    ApplyBaseFrame(s_.basePosture);
  }
}

// Converts window units to fractions of the picture, the inverse of PointOf. For example, left 100
// and width 400 put x = 300 at fraction 0.5.
LandmarkPoint DigitizerController::FractionAt(Point at) const {
  const PictureGeometry& g = s_.geometry;
  return {(at.x - g.left) / g.width, (at.y - g.top) / g.height};
}

Point DigitizerController::PointOf(LandmarkPoint fraction) const {
  const PictureGeometry& g = s_.geometry;
  return {g.left + fraction.X * g.width, g.top + fraction.Y * g.height};
}

void DigitizerController::DrawFrame() {
  const PostureFrame frame = Frame();
  DisplayList& list = s_.figure;
  list = DisplayList{};
  list.scale = {0, 0, kPictureFrameWidth, kPictureFrameHeight};
  for (const auto& [from, to] : kLines) {
    list.AddLine(PointOf(frame.points[from]), PointOf(frame.points[to]), kLineColour);
  }
  for (int i = 0; i < kLandmarkCount; ++i) {
    const Point at = PointOf(frame.points[i]);
    // A marker stays hollow only while its point still equals the proposed one. Once it is moved,
    // the flag stays false even if the point returns, because the && never sets it again.
    s_.unsure[i] = s_.unsure[i] && frame.points[i] == proposed_.points[i];
    if (s_.unsure[i]) {
      list.items.emplace_back(CircleItem{at, kMarkerRadius, kYellow, std::nullopt, kUnsureRing});
    } else {
      list.items.emplace_back(CircleItem{at, kMarkerRadius, kBlack, kYellow});
    }
  }
}

void DigitizerController::OnMousePress(Point at) {
  const PictureGeometry& g = s_.geometry;
  // Presses outside the picture's rectangle are ignored before any landmark is searched.
  if (at.x < g.left || at.x > g.left + g.width || at.y < g.top || at.y > g.top + g.height) return;
  const LandmarkPoint f = FractionAt(at);
  const PostureFrame frame = Frame();
  int nearest = 0;
  double best = 0;
  for (int i = 0; i < kLandmarkCount; ++i) {
    const double dx = f.X - frame.points[i].X;
    const double dy = f.Y - frame.points[i].Y;
    const double d = dx * dx + dy * dy;
    // Landmark 0 seeds the search, and ties keep the lower index. Distances are squared fractions
    // of the picture.
    if (i == 0 || d < best) {
      nearest = i;
      best = d;
    }
  }
  // The comparison is between squares. (1/20)² is 0.0025, so a press at (0.5, 0.5) with the
  // nearest point at (0.53, 0.54) gives 0.0009 + 0.0016 = 0.0025, which is not greater, so the
  // point is grabbed.
  if (best > kGrabDistance * kGrabDistance) return;
  s_.dragging = true;
  s_.dragged = nearest;
  DrawFrame();
}

void DigitizerController::OnMouseMove(Point at) {
  if (!s_.dragging) return;
  const PictureGeometry& g = s_.geometry;
  // Clamping keeps the dragged landmark inside the picture, so its fractions stay between 0 and 1.
  const double x = std::clamp(at.x - g.left, 0.0, g.width);
  const double y = std::clamp(at.y - g.top, 0.0, g.height);
  PostureFrame frame = Frame();
  frame.points[s_.dragged] = {x / g.width, y / g.height};
  SetFrame(frame);
  DrawFrame();
}

void DigitizerController::OnMouseRelease() {
  s_.dragging = false;
  s_.dragged = -1;
}

void DigitizerController::ApplyBaseFrame(int index) {
  PostureFrame frame;
  // The qualified name calls the free function that fills the frame for this posture and facing,
  // not this member function.
  lumbatec::ApplyBaseFrame(frame, index, CurrentFacing());
  SetFrame(frame);
  DrawFrame();
}

void DigitizerController::OnBasePostureChosen(int index) {
  if (!m_.UiReady || index < 0 || index >= kBasePostureCount) return;
  s_.basePosture = index;
  m_.settings.BasePosture = index;
  ApplyBaseFrame(index);
}

void DigitizerController::OnFlip() {
  PostureFrame frame = Frame();
  Facing facing = CurrentFacing();
  FlipFrame(frame, facing);
  SetFrame(frame);
  // The new facing is stored in the settings, so later measuring and base postures use it.
  m_.settings.BaseFacing = FacingText(facing);
  DrawFrame();
}

void DigitizerController::OnCameraAngleEdited(const std::string& text) {
  s_.cameraAngleText = text;
}

void DigitizerController::OnCameraAngleSpin(SpinDirection direction) {
  const double now = ParseNumber(s_.cameraAngleText).value_or(kSideViewAngle);
  // Rounds, steps by the direction's integer value and keeps the result from 10 to 170. For
  // example, "44.6" stepped up becomes 46. Unreadable text starts from kSideViewAngle.
  const double next = std::clamp(std::round(now) + static_cast<int>(direction), 10.0, 170.0);
  s_.cameraAngleText = std::to_string(static_cast<int>(next));
}

// A failed measurement only shows its message. On success, the posture goes into the working model
// and the camera angle into the settings before the hand-off starts.
void DigitizerController::Measure(bool store) {
  const Measurement m = MeasurePosture(
      Frame(), CurrentFacing(), CameraAngleFromText(s_.cameraAngleText), m_.model.working.Ht);
  if (!m.ok) {
    view_.ShowMessage({kProgramName, m.message, MessageIcon::Warning});
    return;
  }
  PutMeasuredPosture(m.posture, m_.model.working);
  m_.settings.CameraAngle = m.posture.cameraAngle;
  main_.StartDigitizerHandOff(store);
}

void DigitizerController::OnDecide() {
  StopPlayer();
  Measure(false);
}

void DigitizerController::OnDecideAndSave() {
  StopPlayer();
  // The name is set before Measure, which starts the hand-off with store true. It is set even when
  // the measurement then fails.
  m_.digitizer.proposedName = ProposedName();
  Measure(true);
}

// While a video frame is shown, the name comes from its frame number. Otherwise it is the last
// component of the picture path, or the whole path when that has no separator.
std::string DigitizerController::ProposedName() const {
  if (IsVideoFrameShown()) return FrameSetName(player_.CurrentFrame());
  const std::string& path = m_.digitizer.picturePath;
#ifdef _WIN32
  // On Windows a drive colon also counts as a cut, so "C:pic.bmp" gives "pic.bmp".
  const size_t cut = path.find_last_of("\\/:");
#else
  const size_t cut = path.find_last_of('/');
#endif
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool DigitizerController::OnClose() {
  StopPlayer();
  // Closing during the live preview only ends the preview. Returning false keeps the window open.
  if (s_.preview) {
    EndPreview();
    return false;
  }
  main_.OnDigitizerClosed();
  return true;
}

// The timer is one-shot and is stopped on entry. Without a redraw request it only clears busy.
// With a request it draws, and it re-arms for 100 ms while busy. Otherwise it moves the video to
// the proposed name's frame and takes busy from the player.
void DigitizerController::OnRedrawTimer() {
  view_.StopRedrawTimer();
  DigitizerLink& link = m_.digitizer;
  if (!link.redrawRequest) {
    link.busy = false;
    return;
  }
  DrawFrame();
  link.redrawRequest = false;
  if (link.busy) {
    view_.StartRedrawTimer(100);
    return;
  }
  // A set named after a frame of the video shown moves the video to that frame.
  ShowFrameOfProposedName();
  link.busy = player_.IsBusy();
}

}  // namespace lumbatec
