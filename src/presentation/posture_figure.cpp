/*
 * Builds the posture figure from the model state. CalcModelFigurePoints takes the joint points in
 * metres, with y growing upwards. CalcFigureDrawing may lay the shanks on the floor, then
 * CalcFigurePlacement centres the figure in x and flips y so that it grows downwards in the box.
 * CalcScaledFigure can turn the resulting drawing into other units. AddFigureElements draws floor,
 * seat, body, load, support range, gravity marker, second contact and arrow into a display list,
 * clipped to the drawing's box. MakePostureFigure is the screen path, at one unit per metre.
 */
#include "presentation/posture_figure.h"

#include <algorithm>

namespace lumbatec {
namespace {

constexpr double kFloorMargin = 0.2;   // m between the floor and the box's lower edge
constexpr double kLoadHalf = 0.1;      // m, half the side of the load square
constexpr double kMarkerApex = 0.05;   // m, apex of the gravity marker below the floor mark
constexpr double kFloorDrop = 0.025;   // m, floor line below the floor mark
constexpr double kContactRadius = 0.05;
constexpr double kArrowHalf = 0.1;     // m, half the arrow's length
constexpr double kArrowOffset = 0.25;  // m, arrow centre in front of the load
constexpr double kSeatBelowHip = 0.05;  // m, seat surface below the hip joint
constexpr double kSeatBehindHip = 0.15; // m, rear edge of the seat behind the hip joint
constexpr double kSeatDepth = 0.45;     // m
constexpr double kBackRestGap = 0.1;    // m between the trunk line and the back rest
constexpr double kBackRestHeight = 0.5; // m along the back rest above the seat

// Point 16: where the second contact touches, by its code.
Point SecondContactPoint(const FigurePoints& p, double gPoint2) {
  // The cast truncates toward zero, so 2.7 picks the grip; 0, negatives, 8 and above fall to the
  // ankle.
  const int code = static_cast<int>(gPoint2);
  switch (code) {
    case 1:
    case 2: return p[kGrip];
    case 3:
    case 4: return p[kElbow];
    case 5: return p[kShoulder];
    case 6: return p[kL5S1];
    case 7: return p[kKnee];
    default: return p[kAnkle];
  }
}

// Only y gets the top shift; x is scaled alone.
Point Scaled(Point p, double k, double top) { return {p.x * k, p.y * k + top}; }

void AddBody(DisplayList& list, const FigurePoints& p) {
  auto line = [&](FigurePoint a, FigurePoint b) { list.AddLine(p[a], p[b], kBlack, kFigureLine); };
  const FigurePoint chain[] = {kToe, kHeel, kAnkle, kKnee, kHip, kL5S1, kShoulder};
  // Six segments from toe to shoulder; the toe–ankle line below closes the foot into a triangle.
  for (int i = 0; i + 1 < 7; ++i) line(chain[i], chain[i + 1]);
  line(kShoulder, kNeckBase);
  line(kNeckBase, kHeadBase);
  line(kToe, kAnkle);
  line(kHip, kShoulder);
  line(kShoulder, kElbow);
  line(kElbow, kGrip);
  list.AddCircle(p[kHeadCentre], Distance(p[kHeadBase], p[kHeadCentre]), kBlack, kFigureLine);
  line(kHeadCentre, kFace);
}

void AddGravityMarker(DisplayList& list, Point mark, double k, const FigureStyle& style,
                      bool outside) {
  // Red only when the style asks for warnings and the gravity point lies beyond the feet.
  const int colour = style.markerWarns && outside ? kLightRed : kBlack;
  // y grows downwards here, so the apex sits kMarkerApex × k below the floor mark.
  const Point apex{mark.x, mark.y + kMarkerApex * k};
  const Point left{mark.x - style.markerHalfWidth * k, mark.y + style.markerBase * k};
  const Point right{mark.x + style.markerHalfWidth * k, mark.y + style.markerBase * k};
  list.AddLine(apex, left, colour, kFigureLine);
  list.AddLine(apex, right, colour, kFigureLine);
  list.AddLine(left, right, colour, kFigureLine);
}

// The back rest: parallel to the trunk and behind it while the trunk leans back onto it,
// upright behind the hips otherwise; from the seat surface at seatY upwards.
FigureSegment BackRest(const Posture& ps, double seatY) {
  const Point l5 = ps.L5S1Point;
  const double length = Distance(l5, ps.ShoulderPoint);
  Point u{0, 1};
  // u is the unit vector from L5S1 to the shoulder; when the two points coincide it stays (0, 1).
  if (length > 0) u = {(ps.ShoulderPoint.x - l5.x) / length, (ps.ShoulderPoint.y - l5.y) / length};
  // y grows upwards and the seat front lies at larger x, so only u.x < 0 is a trunk leaning back.
  // An upright rest is used otherwise, and also when u.y is below 0.2, which keeps the division
  // below bounded.
  if (u.x >= 0 || u.y < 0.2) {
    const double x = std::min(ps.HipPoint.x, l5.x) - kSeatBehindHip;
    return {{x, seatY}, {x, seatY + kBackRestHeight}};
  }
  // Shifted back along the normal (-u.y, u.x), then run down to the seat.
  const Point shifted = Along(l5, kBackRestGap, -u.y, u.x);
  // Steps along the trunk direction by (seatY - shifted.y) / u.y to reach the seat height:
  // shifted.y = 1.0, seatY = 0.5 and u.y = 0.8 give a step of -0.625.
  const Point base = Along(shifted, (seatY - shifted.y) / u.y, u.x, u.y);
  return {base, Along(base, kBackRestHeight, u.x, u.y)};
}

}  // namespace

FigurePoints CalcModelFigurePoints(const ModelState& m) {
  const Posture& ps = m.posture;
  const ParameterSet& set = m.working;
  FigurePoints p;
  p[kToe] = ps.ToePoint;
  p[kHeel] = ps.HeelPoint;
  p[kAnkle] = ps.AnklePoint;
  p[kKnee] = ps.KneePoint;
  p[kHip] = ps.HipPoint;
  p[kL5S1] = ps.L5S1Point;
  p[kShoulder] = ps.ShoulderPoint;
  p[kHeadBase] = ps.HeadBasePoint;
  p[kHeadCentre] = ps.HeadCentre;
  p[kLoad] = ps.LoadPoint;
  // The marker stands at the gravity projection ACGx, at floor level y = 0. When GPoint1 is 1 it
  // stands at knee height instead, the case in which CalcFigureDrawing lays the shanks on the
  // floor.
  p[kGravityMark] = {set.results.ACGx, set.GPoint1 == 1 ? ps.KneePoint.y : 0.0};
  p[kElbow] = ps.ElbowPoint;
  p[kGrip] = ps.GripPoint;
  // The face point lies one head diameter from the head centre, in the direction given by trunk
  // angle, trunk offset and neck angle plus 90 degrees.
  const double theta = set.T + ps.TrunkOffset + set.Nk + 90;
  p[kFace] = Along(ps.HeadCentre, 2 * m.segments.HeadHalf, SinDeg(theta), CosDeg(theta));
  p[kNeckBase] = ps.C7Point;
  // Set last because it copies one of the points set above.
  p[kSecondContact] = SecondContactPoint(p, set.GPoint2);
  return p;
}

Point FigurePlacement::Place(Point model) const {
  // The lift moves the lowest point to y = 0, then y is flipped so that up in the model is up in
  // the box, with kFloorMargin left below y = 0.
  return {model.x + shiftX, kFigureBox - (model.y + lift) - kFloorMargin};
}

FigurePlacement CalcFigurePlacement(const FigurePoints& modelPoints) {
  double xmin = 999, xmax = -999, ymin = 999;
  for (const Point& q : modelPoints) {
    xmin = std::min(xmin, q.x);
    xmax = std::max(xmax, q.x);
    ymin = std::min(ymin, q.y);
  }
  // Points from x = -0.3 to 0.5 give shiftX = kFigureBox / 2 - 0.1. A lowest y of -0.1 gives a
  // lift of 0.1; a lowest y at or above zero gives no lift.
  return {kFigureBox / 2 - (xmin + xmax) / 2, ymin < 0 ? -ymin : 0.0};
}

FigurePoints CalcScreenFigurePoints(const FigurePoints& modelPoints) {
  const FigurePlacement placement = CalcFigurePlacement(modelPoints);
  FigurePoints out = modelPoints;
  for (Point& q : out) q = placement.Place(q);
  return out;
}

FigurePoints LayShanksOnFloor(const FigurePoints& modelPoints) {
  FigurePoints p = modelPoints;
  const Point knee = p[kKnee];
  // The ankle moves to the knee's height, behind the knee by the shank length, so the shank lies
  // flat.
  const Point ankle{knee.x - Distance(knee, p[kAnkle]), knee.y};
  // The foot turned over about the ankle: the sole faces up, the toes point back.
  for (FigurePoint f : {kToe, kHeel}) {
    p[f] = {ankle.x - (p[f].x - p[kAnkle].x), ankle.y - (p[f].y - p[kAnkle].y)};
  }
  p[kAnkle] = ankle;
  // Shifts the figure so that the knee, now on the floor, is at y = 0.
  for (Point& q : p) q.y -= knee.y;
  return p;
}

std::vector<FigureSegment> CalcSeat(const ModelState& m) {
  const ParameterSet& set = m.working;
  // Only Stnd 1 gives no seat; any other value draws one.
  if (set.Stnd == 1) return {};
  const Posture& ps = m.posture;
  const double seatY = ps.HipPoint.y - kSeatBelowHip;
  double rear = ps.HipPoint.x - kSeatBehindHip;
  std::vector<FigureSegment> seat;
  if (set.BackRest == 1) {
    const FigureSegment rest = BackRest(ps, seatY);
    seat.push_back(rest);
    // A leaning back rest may start behind the usual rear edge, so the seat is lengthened to meet
    // it.
    rear = std::min(rear, rest.from.x);
  }
  const double front = ps.HipPoint.x - kSeatBehindHip + kSeatDepth;
  const double middle = (rear + front) / 2;
  seat.push_back({{rear, seatY}, {front, seatY}});
  // The post runs from the middle of the seat down to the floor at y = 0.
  seat.push_back({{middle, seatY}, {middle, 0}});
  return seat;
}

ArrowPoints CalcArrowPoints(double La, Point load) {
  // Barbs at 45 degrees: with kArrowHalf = 0.1 they sit at x = ±0.0707, y = -0.0293, next to the
  // tip at y = -0.1.
  const double barbX = kArrowHalf * SinDeg(45);
  const ArrowPoints upright = {Point{0, -kArrowHalf}, Point{0, kArrowHalf},
                               Point{barbX, -kArrowHalf + kArrowHalf * CosDeg(45)},
                               Point{-barbX, -kArrowHalf + kArrowHalf * CosDeg(45)}};
  const double c = CosDeg(La);
  const double s = SinDeg(La);
  ArrowPoints out;
  for (int i = 0; i < kArrowPointCount; ++i) {
    const Point& a = upright[i];
    // Rotates each point by La degrees about the arrow centre, then puts that centre kArrowOffset
    // along x from the load, in the coordinates of the load point passed in.
    out[i] = {c * a.x + s * a.y + load.x + kArrowOffset, -s * a.x + c * a.y + load.y};
  }
  return out;
}

bool GravityOutsideFeet(const ModelState& m) {
  const double acgx = m.working.results.ACGx;
  // A value exactly on -FootRear or FootFront still counts as inside.
  return acgx < -m.segments.FootRear || acgx > m.segments.FootFront;
}

FigureDrawing CalcFigureDrawing(const ModelState& m) {
  FigurePoints model = CalcModelFigurePoints(m);
  if (m.working.GPoint1 == 1) {
    model = LayShanksOnFloor(model);
    // Recomputed because the earlier contact point copied a joint from before the shanks were laid
    // down.
    model[kSecondContact] = SecondContactPoint(model, m.working.GPoint2);
  }
  const FigurePlacement placement = CalcFigurePlacement(model);
  FigureDrawing d;
  for (int i = 0; i < kFigurePointCount; ++i) d.points[i] = placement.Place(model[i]);
  d.arrow = CalcArrowPoints(m.working.La, d.points[kLoad]);
  // Only x is kept: the support line is drawn at the floor line's y.
  d.supportRear = placement.Place({-m.segments.FootRear, 0}).x;
  d.supportFront = placement.Place({m.segments.FootFront, 0}).x;
  for (const FigureSegment& s : CalcSeat(m)) {
    d.seat.push_back({placement.Place(s.from), placement.Place(s.to)});
  }
  d.gravityOutside = GravityOutsideFeet(m);
  // Any positive GPoint2 draws the contact circle; SecondContactPoint picks where.
  d.hasSecondContact = m.working.GPoint2 > 0;
  return d;
}

FigureDrawing CalcScaledFigure(const FigureDrawing& drawing, double unitsPerMetre, double top) {
  FigureDrawing out = drawing;
  auto scaled = [&](Point q) { return Scaled(q, unitsPerMetre, top); };
  for (Point& q : out.points) q = scaled(q);
  for (Point& q : out.arrow) q = scaled(q);
  out.box = {scaled(drawing.box.corner1), scaled(drawing.box.corner2)};
  // The support edges are x values, so they take the scale without the top shift.
  out.supportRear = drawing.supportRear * unitsPerMetre;
  out.supportFront = drawing.supportFront * unitsPerMetre;
  for (FigureSegment& s : out.seat) s = {scaled(s.from), scaled(s.to)};
  return out;
}

void AddFigureElements(DisplayList& list, const FigureDrawing& drawing, double unitsPerMetre,
                       const FigureStyle& style) {
  const double k = unitsPerMetre;
  const FigurePoints& p = drawing.points;
  const Point mark = p[kGravityMark];
  // The floor line lies kFloorDrop below the gravity mark.
  const double floorY = mark.y + kFloorDrop * k;
  list.AddClip(drawing.box);
  // The floor line of the box, stretched under the marker wherever the marker lies.
  const double floorLeft = std::min(kFloorMargin * k, mark.x - style.markerHalfWidth * k);
  const double floorRight =
      std::max((kFigureBox - kFloorMargin) * k, mark.x + style.markerHalfWidth * k);
  list.AddLine({floorLeft, floorY}, {floorRight, floorY}, kBlack, kFigureLine);
  for (const FigureSegment& s : drawing.seat) list.AddLine(s.from, s.to, kGrey, kThinLine);
  AddBody(list, p);
  const Point load = p[kLoad];
  list.AddRect(RectItem{{load.x - kLoadHalf * k, load.y - kLoadHalf * k},
                        {load.x + kLoadHalf * k, load.y + kLoadHalf * k},
                        FillMode::None, kBlack, kBlack, kFigureLine});
  list.AddLine({drawing.supportRear, floorY}, {drawing.supportFront, floorY}, kBlack, kThickLine);
  AddGravityMarker(list, mark, k, style, drawing.gravityOutside);
  if (drawing.hasSecondContact) {
    list.AddCircle(p[kSecondContact], kContactRadius * k, style.contactColour, kFigureLine);
  }
  const ArrowPoints& a = drawing.arrow;
  // a[0] is the arrow's tip; lines run from it to the tail and to both barbs.
  for (int i = 1; i < kArrowPointCount; ++i) list.AddLine(a[0], a[i], kBlack, kFigureLine);
  // Releases the clip so that later items on the list are not cut to the figure box.
  list.AddClip(std::nullopt);
}

PostureFigure MakePostureFigure(const ModelState& m) {
  PostureFigure figure;
  figure.drawing = CalcFigureDrawing(m);
  figure.picPS = MakeBlankBox(kFigureScale);
  // At one unit per metre the drawing's coordinates are used as they stand.
  AddFigureElements(figure.picPS, figure.drawing, 1.0, kScreenFigureStyle);
  return figure;
}

}  // namespace lumbatec
