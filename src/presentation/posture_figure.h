// The posture figure: the evaluated posture as a stick figure in the square box picPS,
// with the floor, the load and the direction of the hand force, a marker under the centre
// of gravity against the support range of the feet, a circle on the second ground contact,
// and the seat (with its back rest) when sitting. The printed report draws the same figure
// from the same points at its own size. Nothing of it shows outside its box.
#pragma once

#include <array>
#include <vector>

#include "model/model_state.h"
#include "presentation/display_list.h"

namespace lumbatec {

inline constexpr double kFigureBox = 2.8;  // m of posture across picPS, both ways
inline constexpr UserScale kFigureScale{0, 0, kFigureBox, kFigureBox};

// The sixteen figure points, index 0 holding point 1: toe tip, heel, ankle, knee, hip
// joint, L5/S1, shoulder, top of the neck, head centre, load, ground mark of the centre of
// gravity, elbow, hand grip, face direction point, neck base, second contact.
enum FigurePoint {
  kToe, kHeel, kAnkle, kKnee, kHip, kL5S1, kShoulder, kHeadBase, kHeadCentre, kLoad,
  kGravityMark, kElbow, kGrip, kFace, kNeckBase, kSecondContact, kFigurePointCount
};
using FigurePoints = std::array<Point, kFigurePointCount>;

// The force arrow: tip, tail and the two barbs.
inline constexpr int kArrowPointCount = 4;
using ArrowPoints = std::array<Point, kArrowPointCount>;

// The figure points in model coordinates (m; x forward from the ankle, y up from the
// floor). The ground mark lies on the floor, or at knee height when kneeling.
FigurePoints CalcModelFigurePoints(const ModelState& m);

// Where the figure goes in the box: centred horizontally on the points' extent, lifted when
// a point lies below the floor, with the floor 0.2 above the lower edge and y downwards.
struct FigurePlacement {
  double shiftX = 0;  // m added to x
  double lift = 0;    // m added to y before it is turned downwards
  Point Place(Point model) const;
};
FigurePlacement CalcFigurePlacement(const FigurePoints& modelPoints);

// The points placed in the box (CalcFigurePlacement of the same points).
FigurePoints CalcScreenFigurePoints(const FigurePoints& modelPoints);

// Kneeling: the figure's shanks rest on the floor behind the knees, the feet stretched
// back, and the floor is where the knees are (model y 0). The model's own posture keeps
// its feet under the knees; only the drawing changes. The second contact point is left as
// it was.
FigurePoints LayShanksOnFloor(const FigurePoints& modelPoints);

// A straight piece of the drawing, in the units of its target.
struct FigureSegment {
  Point from;
  Point to;
};

// Sitting: the seat (its surface a little below the hip joint and one post down to the
// floor) and, when the back rest is in use, the back rest behind the trunk; model
// coordinates. Standing: none.
std::vector<FigureSegment> CalcSeat(const ModelState& m);

// The arrow in box units: pointing up for La = 0, rotated by La degrees (90 backwards,
// -90 forwards, 180 down) and placed 0.25 in front of the load.
ArrowPoints CalcArrowPoints(double La, Point load);

// Sizes and colours that differ between the screen and the printed figure; lengths in
// figure metres.
struct FigureStyle {
  double markerHalfWidth = 0.07;  // half the base of the centre-of-gravity triangle
  double markerBase = 0.12;       // its base below the floor mark (apex at 0.05)
  bool markerWarns = true;        // light red when the centre of gravity leaves the feet
  int contactColour = kLightBlue;
};
inline constexpr FigureStyle kScreenFigureStyle{};
inline constexpr FigureStyle kPrintFigureStyle{0.05, 0.10, false, kBlack};

// Whether the centre of gravity lies outside the foot range (behind the heel or beyond the
// toe): the screen figure marks it in light red.
bool GravityOutsideFeet(const ModelState& m);

// What the figure is drawn from: the points and the arrow in the units of the target
// (box units of picPS on the screen), the box they are drawn in, the support range of the
// feet on the floor (heel to toe, the range the centre-of-gravity marker is judged
// against), the seat, and the two facts that change its look.
struct FigureDrawing {
  FigurePoints points;
  ArrowPoints arrow;
  ClipBox box{{0, 0}, {kFigureBox, kFigureBox}};
  double supportRear = 0;   // x of the heel's end of the support range
  double supportFront = 0;  // x of the toe's end
  std::vector<FigureSegment> seat;  // grey; empty when standing
  bool gravityOutside = false;    // GravityOutsideFeet
  bool hasSecondContact = false;  // GPoint2 > 0
};

// The drawing of the working set in box units of picPS.
FigureDrawing CalcFigureDrawing(const ModelState& m);

// The drawing at another size: every point (x, y) becomes (x × unitsPerMetre,
// y × unitsPerMetre + top), as the printed page places the figure.
FigureDrawing CalcScaledFigure(const FigureDrawing& drawing, double unitsPerMetre, double top);

// Appends the figure's elements in drawing order to a list with `unitsPerMetre` units per
// figure metre (1 on the screen), cut to the drawing's box: floor line, seat, body chain,
// neck, foot, trunk line, arm, head, face direction, load square, support range, centre-of-
// gravity marker, second-contact circle, force arrow. The floor reaches under the marker
// wherever it lies; the figure's lines have the figure's weight, the seat is thin and grey,
// the support range thick.
void AddFigureElements(DisplayList& list, const FigureDrawing& drawing, double unitsPerMetre,
                       const FigureStyle& style);

// The figure of the working set as picPS shows it, with the drawing kept for the print.
struct PostureFigure {
  FigureDrawing drawing;  // FigurePoints and ArrowPoints in box units of picPS
  DisplayList picPS;
};
PostureFigure MakePostureFigure(const ModelState& m);

}  // namespace lumbatec
