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

// Point 16: where the second contact touches, by its code.
Point SecondContactPoint(const FigurePoints& p, double gPoint2) {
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

Point Scaled(Point p, double k, double top) { return {p.x * k, p.y * k + top}; }

void AddBody(DisplayList& list, const FigurePoints& p) {
  const FigurePoint chain[] = {kToe, kHeel, kAnkle, kKnee, kHip, kL5S1, kShoulder};
  for (int i = 0; i + 1 < 7; ++i) list.AddLine(p[chain[i]], p[chain[i + 1]]);
  list.AddLine(p[kShoulder], p[kNeckBase]);
  list.AddLine(p[kNeckBase], p[kHeadBase]);
  list.AddLine(p[kToe], p[kAnkle]);
  list.AddLine(p[kHip], p[kShoulder]);
  list.AddLine(p[kShoulder], p[kElbow]);
  list.AddLine(p[kElbow], p[kGrip]);
  list.AddCircle(p[kHeadCentre], Distance(p[kHeadBase], p[kHeadCentre]));
  list.AddLine(p[kHeadCentre], p[kFace]);
}

void AddGravityMarker(DisplayList& list, Point mark, double k, const FigureStyle& style,
                      bool outside) {
  const int colour = style.markerWarns && outside ? kLightRed : kBlack;
  const Point apex{mark.x, mark.y + kMarkerApex * k};
  const Point left{mark.x - style.markerHalfWidth * k, mark.y + style.markerBase * k};
  const Point right{mark.x + style.markerHalfWidth * k, mark.y + style.markerBase * k};
  list.AddLine(apex, left, colour);
  list.AddLine(apex, right, colour);
  list.AddLine(left, right, colour);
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
  p[kGravityMark] = {set.results.ACGx, set.GPoint1 == 1 ? ps.KneePoint.y : 0.0};
  p[kElbow] = ps.ElbowPoint;
  p[kGrip] = ps.GripPoint;
  const double theta = set.T + ps.TrunkOffset + set.Nk + 90;
  p[kFace] = Along(ps.HeadCentre, 2 * m.segments.HeadHalf, SinDeg(theta), CosDeg(theta));
  p[kNeckBase] = ps.C7Point;
  p[kSecondContact] = SecondContactPoint(p, set.GPoint2);
  return p;
}

FigurePoints CalcScreenFigurePoints(const FigurePoints& modelPoints) {
  double xmin = 999, xmax = -999, ymin = 999;
  for (const Point& q : modelPoints) {
    xmin = std::min(xmin, q.x);
    xmax = std::max(xmax, q.x);
    ymin = std::min(ymin, q.y);
  }
  const double middle = (xmin + xmax) / 2;
  FigurePoints out = modelPoints;
  for (Point& q : out) {
    q.x = q.x - middle + kFigureBox / 2;
    if (ymin < 0) q.y = q.y - ymin;
    q.y = kFigureBox - q.y - kFloorMargin;
  }
  return out;
}

ArrowPoints CalcArrowPoints(double La, Point load) {
  const double barbX = kArrowHalf * SinDeg(45);
  const ArrowPoints upright = {Point{0, -kArrowHalf}, Point{0, kArrowHalf},
                               Point{barbX, -kArrowHalf + kArrowHalf * CosDeg(45)},
                               Point{-barbX, -kArrowHalf + kArrowHalf * CosDeg(45)}};
  const double c = CosDeg(La);
  const double s = SinDeg(La);
  ArrowPoints out;
  for (int i = 0; i < kArrowPointCount; ++i) {
    const Point& a = upright[i];
    out[i] = {c * a.x + s * a.y + load.x + kArrowOffset, -s * a.x + c * a.y + load.y};
  }
  return out;
}

bool GravityOutsideFeet(const ModelState& m) {
  const double acgx = m.working.results.ACGx;
  return acgx < -m.segments.FootRear || acgx > m.segments.FootFront;
}

FigureDrawing CalcFigureDrawing(const ModelState& m) {
  FigureDrawing d;
  d.points = CalcScreenFigurePoints(CalcModelFigurePoints(m));
  d.arrow = CalcArrowPoints(m.working.La, d.points[kLoad]);
  d.gravityOutside = GravityOutsideFeet(m);
  d.hasSecondContact = m.working.GPoint2 > 0;
  return d;
}

FigureDrawing CalcScaledFigure(const FigureDrawing& drawing, double unitsPerMetre, double top) {
  FigureDrawing out = drawing;
  for (Point& q : out.points) q = Scaled(q, unitsPerMetre, top);
  for (Point& q : out.arrow) q = Scaled(q, unitsPerMetre, top);
  return out;
}

void AddFigureElements(DisplayList& list, const FigureDrawing& drawing, double unitsPerMetre,
                       const FigureStyle& style) {
  const double k = unitsPerMetre;
  const FigurePoints& p = drawing.points;
  const Point mark = p[kGravityMark];
  const double floorY = mark.y + kFloorDrop * k;
  list.AddLine({kFloorMargin * k, floorY}, {(kFigureBox - kFloorMargin) * k, floorY});
  AddBody(list, p);
  const Point load = p[kLoad];
  list.AddRect(RectItem{{load.x - kLoadHalf * k, load.y - kLoadHalf * k},
                        {load.x + kLoadHalf * k, load.y + kLoadHalf * k}});
  AddGravityMarker(list, mark, k, style, drawing.gravityOutside);
  if (drawing.hasSecondContact) {
    list.AddCircle(p[kSecondContact], kContactRadius * k, style.contactColour);
  }
  const ArrowPoints& a = drawing.arrow;
  list.AddLine(a[0], a[1]);
  list.AddLine(a[0], a[2]);
  list.AddLine(a[0], a[3]);
}

PostureFigure MakePostureFigure(const ModelState& m) {
  PostureFigure figure;
  figure.drawing = CalcFigureDrawing(m);
  figure.picPS = MakeBlankBox(kFigureScale);
  AddFigureElements(figure.picPS, figure.drawing, 1.0, kScreenFigureStyle);
  return figure;
}

}  // namespace lumbatec
