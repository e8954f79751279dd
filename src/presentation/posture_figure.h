// The posture figure: the evaluated posture as a stick figure in the square box picPS,
// with the floor, the load and the direction of the hand force, a marker under the centre
// of gravity and a circle on the second ground contact. The printed report draws the same
// figure from the same points at its own size.
#pragma once

#include <array>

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

// The points placed in the box (y downwards): centred horizontally, lifted when a point
// lies below the floor, with the floor 0.2 above the lower edge.
FigurePoints CalcScreenFigurePoints(const FigurePoints& modelPoints);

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
// (box units of picPS on the screen), and the two facts that change its look.
struct FigureDrawing {
  FigurePoints points;
  ArrowPoints arrow;
  bool gravityOutside = false;    // GravityOutsideFeet
  bool hasSecondContact = false;  // GPoint2 > 0
};

// The drawing of the working set in box units of picPS.
FigureDrawing CalcFigureDrawing(const ModelState& m);

// The drawing at another size: every point (x, y) becomes (x × unitsPerMetre,
// y × unitsPerMetre + top), as the printed page places the figure.
FigureDrawing CalcScaledFigure(const FigureDrawing& drawing, double unitsPerMetre, double top);

// Appends the figure's elements in drawing order to a list whose figure box has its left
// edge at x = 0 and `unitsPerMetre` units per figure metre (1 on the screen): floor line,
// body chain, neck, foot, trunk line, arm, head, face direction, load square, centre-of-
// gravity marker, second-contact circle, force arrow.
void AddFigureElements(DisplayList& list, const FigureDrawing& drawing, double unitsPerMetre,
                       const FigureStyle& style);

// The figure of the working set as picPS shows it, with the drawing kept for the print.
struct PostureFigure {
  FigureDrawing drawing;  // FigurePoints and ArrowPoints in box units of picPS
  DisplayList picPS;
};
PostureFigure MakePostureFigure(const ModelState& m);

}  // namespace lumbatec
