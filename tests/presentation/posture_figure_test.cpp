/*
 * Checks how the posture figure is built from a model state. CalcModelFigurePoints places the body
 * points in model coordinates with the floor at y 0, and CalcScreenFigurePoints centres them in a
 * 2.8-wide box with y pointing down. MakePostureFigure turns them into a clipped display list:
 * floor, body, head, seat, gravity marker, contact circle, load and force arrow. CalcScaledFigure
 * and AddFigureElements with kPrintFigureStyle repeat the drawing at print scale. Several tests
 * pick items by their position in the list, so the drawing order is part of what is tested.
 */
#include "presentation/posture_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "model/read_inputs.h"
#include "model/run_model.h"
#include "presentation_test_support.h"

namespace lumbatec {
namespace {


// Keeps the list's order, so front(), back() and index arithmetic on the result follow the order
// in which the figure drew them.
template <typename T>
std::vector<T> ItemsOf(const DisplayList& list) {
  std::vector<T> out;
  for (const Primitive& p : list.items) {
    if (const auto* item = std::get_if<T>(&p)) out.push_back(*item);
  }
  return out;
}

// Compares each coordinate to 1e-9, which is tight enough at both screen and print scale.
void ExpectPoint(Point actual, Point expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

TEST(PostureFigure, PointsAreCentredAcrossTheBoxWithTheFloorNearItsLowerEdge) {
  const ModelState m = Evaluate(InputForm{});
  const FigurePoints model = CalcModelFigurePoints(m);
  // In model coordinates, the toe and the gravity mark lie on the floor at y 0, and a figure
  // without a second contact puts that point on the ankle.
  ExpectPoint(model[kToe], {m.segments.FootFront, 0}, "toe");
  ExpectPoint(model[kGravityMark], {m.working.results.ACGx, 0}, "gravity mark");
  ExpectPoint(model[kSecondContact], m.posture.AnklePoint, "no second contact: the ankle");

  // Starting beyond any real point lets the first point set both ends of the x range.
  double xmin = 999, xmax = -999;
  for (const Point& p : model) {
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
  }
  const FigurePoints screen = CalcScreenFigurePoints(model);
  for (int i = 0; i < kFigurePointCount; ++i) {
    // Screen x subtracts the midpoint of the model's x range and adds 1.4, the box centre, so a
    // figure spanning -0.3 to 0.5 shifts by 1.3; screen y is 2.6 minus model y, which puts the
    // model floor 0.2 above the box's lower edge.
    ExpectPoint(screen[i], {model[i].x - (xmin + xmax) / 2 + 1.4, 2.6 - model[i].y},
                "point " + std::to_string(i + 1));
  }
}

TEST(PostureFigure, FacePointLiesTwoHalfHeadsFromTheHeadCentreAlongTheGaze) {
  InputForm form;
  form.Text(Field::Nk) = "30";
  const ModelState m = Evaluate(form);
  const FigurePoints model = CalcModelFigurePoints(m);
  // The gaze angle adds T, the trunk offset, the neck angle of 30 and 90 degrees; because x uses
  // sin and y uses cos, 0 degrees points straight up in model coordinates.
  const double theta = Rad(m.working.T + m.posture.TrunkOffset + 30 + 90);
  const Point c = m.posture.HeadCentre;
  const double r = 2 * m.segments.HeadHalf;
  ExpectPoint(model[kFace], {c.x + r * std::sin(theta), c.y + r * std::cos(theta)}, "face");
}

TEST(PostureFigure, FloorLineLiesUnderTheGravityMark) {
  const PostureFigure figure = MakePostureFigure(Evaluate(InputForm{}));
  const LineItem floor = ItemsOf<LineItem>(figure.picPS).front();
  // The floor line sits at 2.625, 0.025 below the floor's screen height of 2.6, and runs from x
  // 0.2 to 2.6.
  ExpectPoint(floor.from, {0.2, 2.625}, "floor start");
  ExpectPoint(floor.to, {2.6, 2.625}, "floor end");
}

TEST(PostureFigure, KneelingPutsTheFloorLineAtKneeHeight) {
  InputForm form;
  form.cmbGP1.index = 1;  // both knees
  const ModelState m = Evaluate(form);
  const PostureFigure figure = MakePostureFigure(m);
  const Point knee = figure.drawing.points[kKnee];
  // Kneeling on both knees moves the gravity mark to knee height and the floor line to 0.025 below
  // it.
  EXPECT_EQ(figure.drawing.points[kGravityMark].y, knee.y);
  const LineItem floor = ItemsOf<LineItem>(figure.picPS).front();
  EXPECT_NEAR(floor.from.y, knee.y + 0.025, 1e-12);
  EXPECT_NEAR(floor.to.y, knee.y + 0.025, 1e-12);
}

TEST(PostureFigure, PointBelowTheFloorLiftsTheWholeFigure) {
  InputForm form;
  form.Text(Field::Lh) = "-30";  // the load 30 cm below the floor
  // The lowest point is moved to the floor's usual screen height of 2.6: a load 0.3 below the
  // floor lifts the toe from 2.6 to 2.3 and the floor line from 2.625 to 2.325.
  const PostureFigure figure = MakePostureFigure(Evaluate(form));
  const FigurePoints& p = figure.drawing.points;
  EXPECT_NEAR(p[kLoad].y, 2.6, 1e-12);  // the lowest point
  EXPECT_NEAR(p[kToe].y, 2.3, 1e-12);   // the floor, lifted by 0.3
  EXPECT_NEAR(ItemsOf<LineItem>(figure.picPS).front().from.y, 2.325, 1e-12);
}

TEST(PostureFigure, ArrowPointsAlongTheForceDirection) {
  struct Case {
    double La;
    Point tipFromCentre;
  };
  const Case cases[] = {
      {0, {0, -0.1}},    // holding or lifting: up
      {90, {-0.1, 0}},   // pulling: backwards, towards the body
      {-90, {0.1, 0}},   // pushing: forwards
      {180, {0, 0.1}},   // pressing: down
  };
  // The arrow centre lies 0.25 to the right of the load; the tip a[0] and the tail a[1] lie 0.1
  // from it in opposite directions, and up on the screen is -y.
  const Point load{1.0, 1.5};
  for (const Case& c : cases) {
    const ArrowPoints a = CalcArrowPoints(c.La, load);
    const Point centre{load.x + 0.25, load.y};
    const std::string what = "La " + std::to_string(c.La);
    ExpectPoint(a[0], {centre.x + c.tipFromCentre.x, centre.y + c.tipFromCentre.y}, what);
    ExpectPoint(a[1], {centre.x - c.tipFromCentre.x, centre.y - c.tipFromCentre.y}, what);
  }
  // The barbs run back from the tip at 45 degrees; for an upward arrow at the origin, each barb
  // end is 0.1 * sin 45°, about 0.0707, to one side of the tip and below it.
  const ArrowPoints up = CalcArrowPoints(0, {0, 0});
  const double barb = 0.1 * std::sin(Rad(45));
  ExpectPoint(up[2], {0.25 + barb, -0.1 + barb}, "right barb");
  ExpectPoint(up[3], {0.25 - barb, -0.1 + barb}, "left barb");
}

TEST(PostureFigure, ArrowIsDrawnLastEvenWithoutLoad) {
  InputForm form;
  form.Text(Field::Lw) = "0";
  form.Text(Field::La) = "90";
  // Even with Lw 0, the arrow's three lines come last and each starts at the tip: first the shaft
  // to the tail, then the two barbs.
  const PostureFigure figure = MakePostureFigure(Evaluate(form));
  const std::vector<LineItem> lines = ItemsOf<LineItem>(figure.picPS);
  ASSERT_GE(lines.size(), 3u);
  const ArrowPoints& a = figure.drawing.arrow;
  for (int i = 0; i < 3; ++i) {
    const LineItem& l = lines[lines.size() - 3 + i];
    ExpectPoint(l.from, a[0], "arrow tip");
    ExpectPoint(l.to, a[i + 1], "arrow line " + std::to_string(i));
  }
  EXPECT_LT(a[0].x, a[1].x);  // La 90 points backwards
}

int MarkerColour(const ModelState& m) {
  const std::vector<LineItem> lines = ItemsOf<LineItem>(MakePostureFigure(m).picPS);
  // floor 1, body 12, face 1, then the three marker lines before the arrow's three
  return lines[lines.size() - 4].colour;
}

TEST(PostureFigure, GravityMarkerTurnsRedOutsideTheFeet) {
  for (bool standing : {true, false}) {
    InputForm form;
    form.standing = standing;
    ModelState m = Evaluate(form);
    const double front = m.segments.FootFront, rear = m.segments.FootRear;
    struct Case {
      double acgx;
      int colour;
    };
    // The marker stays black from -FootRear to FootFront inclusive and turns light red 1e-9 beyond
    // either end, whether standing or sitting.
    const Case cases[] = {
        {front, kBlack},          {front + 1e-9, kLightRed}, {-rear, kBlack},
        {-rear - 1e-9, kLightRed}, {0, kBlack},
    };
    for (const Case& c : cases) {
      // Overriding ACGx in the evaluated state is enough; MakePostureFigure reads it directly,
      // with no new evaluation.
      m.working.results.ACGx = c.acgx;
      EXPECT_EQ(MarkerColour(m), c.colour) << (standing ? "standing " : "sitting ") << c.acgx;
    }
  }
}

TEST(PostureFigure, SecondContactCircleSitsOnItsBodyPoint) {
  struct Case {
    int gPoint2;
    FigurePoint at;
  };
  // GPoint2 values 1 and 2 share the grip and 3 and 4 share the elbow, while 5, 6 and 7 each have
  // a point of their own; the default form draws no contact circle.
  const Case cases[] = {{1, kGrip},     {2, kGrip}, {3, kElbow}, {4, kElbow},
                        {5, kShoulder}, {6, kL5S1}, {7, kKnee}};
  for (const Case& c : cases) {
    InputForm form;
    form.cmbGP2.index = c.gPoint2;
    const PostureFigure figure = MakePostureFigure(Evaluate(form));
    const std::vector<CircleItem> circles = ItemsOf<CircleItem>(figure.picPS);
    ASSERT_EQ(circles.size(), 2u) << c.gPoint2;  // the head and the contact
    ExpectPoint(circles[1].centre, figure.drawing.points[c.at],
                "GPoint2 " + std::to_string(c.gPoint2));
    // On the screen the contact is a light blue disc of radius 0.05.
    EXPECT_EQ(circles[1].radius, 0.05);
    EXPECT_EQ(circles[1].colour, kLightBlue);
  }
  const PostureFigure none = MakePostureFigure(Evaluate(InputForm{}));
  EXPECT_EQ(ItemsOf<CircleItem>(none.picPS).size(), 1u);  // the head only
}

TEST(PostureFigure, HeadCircleRunsThroughTheTopOfTheNeck) {
  const PostureFigure figure = MakePostureFigure(Evaluate(InputForm{}));
  const CircleItem head = ItemsOf<CircleItem>(figure.picPS).front();
  const FigurePoints& p = figure.drawing.points;
  ExpectPoint(head.centre, p[kHeadCentre], "head centre");
  // The radius is the distance from the head base to the head centre, so the circle passes through
  // the top of the neck.
  EXPECT_NEAR(head.radius, Distance(p[kHeadBase], p[kHeadCentre]), 1e-12);
}

TEST(PostureFigure, PrintedFigureIsScaledWithBlackMarkerAndContact) {
  InputForm form;
  form.cmbGP2.index = 6;
  ModelState m = Evaluate(form);
  m.working.results.ACGx = m.segments.FootFront + 0.1;  // outside: red on the screen only
  // k maps the 2.8-wide screen box onto 4000 print units: every screen coordinate is multiplied by
  // k, and y is then moved down by top.
  const double k = 4000 / 2.8;
  const double top = 700;
  const FigureDrawing screen = CalcFigureDrawing(m);
  const FigureDrawing page = CalcScaledFigure(screen, k, top);
  for (int i = 0; i < kFigurePointCount; ++i) {
    ExpectPoint(page.points[i], {screen.points[i].x * k, screen.points[i].y * k + top},
                "point " + std::to_string(i + 1));
  }
  ExpectPoint(page.arrow[0], {screen.arrow[0].x * k, screen.arrow[0].y * k + top}, "arrow tip");

  DisplayList list;
  AddFigureElements(list, page, k, kPrintFigureStyle);
  const std::vector<LineItem> lines = ItemsOf<LineItem>(list);
  // The floor line lies 0.025 * k below the mark and keeps its screen span of 0.2 to 2.6, scaled
  // by k.
  ExpectPoint(lines.front().from, {0.2 * k, page.points[kGravityMark].y + 0.025 * k}, "floor");
  ExpectPoint(lines.front().to, {2.6 * k, page.points[kGravityMark].y + 0.025 * k}, "floor");
  const Point mark = page.points[kGravityMark];
  // The fourth line from the end is the marker base, just before the three arrow lines; it is 0.1
  // * k wide and 0.1 * k below the mark.
  const LineItem base = lines[lines.size() - 4];
  ExpectPoint(base.from, {mark.x - 0.05 * k, mark.y + 0.1 * k}, "marker base");
  ExpectPoint(base.to, {mark.x + 0.05 * k, mark.y + 0.1 * k}, "marker base");
  EXPECT_EQ(base.colour, kBlack);
  const CircleItem contact = ItemsOf<CircleItem>(list).back();
  EXPECT_NEAR(contact.radius, 0.05 * k, 1e-9);
  EXPECT_EQ(contact.colour, kBlack);
  // The first rectangle is the load square; its first corner lies 0.1 * k left of the load point
  // and 0.1 * k above it.
  const RectItem load = ItemsOf<RectItem>(list).front();
  ExpectPoint(load.corner1, {page.points[kLoad].x - 0.1 * k, page.points[kLoad].y - 0.1 * k},
              "load square");
}

// Nothing of the figure shows outside its box: a load far above the head lies outside it,
// and the figure's items are cut to the box on the screen and at the print's size alike.
TEST(PostureFigure, FigureIsCutToItsBox) {
  // With balance off, Lh 330 and Ld 190 put the load above the top of the box, at a y below 0.
  const ModelState m = Calculate([](InputForm& f) {
    f.chkBalance.checked = false;
    f.Text(Field::Lh) = "330";
    f.Text(Field::Ld) = "190";
  });
  const PostureFigure figure = MakePostureFigure(m);
  EXPECT_LT(figure.drawing.points[kLoad].y, 0);  // above the box
  const std::vector<Primitive>& items = figure.picPS.items;
  ASSERT_GE(items.size(), 2u);
  // The list opens with a clip to the 2.8 box and closes with a ClipItem that has no box, so
  // everything drawn between them is cut to the box.
  const ClipItem* first = std::get_if<ClipItem>(&items.front());
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->box);
  ExpectPoint(first->box->corner1, {0, 0}, "clip");
  ExpectPoint(first->box->corner2, {2.8, 2.8}, "clip");
  const ClipItem* last = std::get_if<ClipItem>(&items.back());
  ASSERT_NE(last, nullptr);
  EXPECT_FALSE(last->box);

  DisplayList page;
  // At scale 1000 with top 700, the clip becomes (0, 700) to (2800, 3500), since 2.8 * 1000 + 700
  // is 3500.
  AddFigureElements(page, CalcScaledFigure(figure.drawing, 1000, 700), 1000, kPrintFigureStyle);
  const ClipItem* printed = std::get_if<ClipItem>(&page.items.front());
  ASSERT_NE(printed, nullptr);
  ExpectPoint(printed->box->corner1, {0, 700}, "printed clip");
  ExpectPoint(printed->box->corner2, {2800, 3500}, "printed clip");
}

// The marker is judged against the feet: the thick segment on the floor line runs from the
// heel to the toe, and the floor reaches under the marker wherever the marker lies.
TEST(PostureFigure, FloorShowsTheSupportRangeAndReachesUnderTheMarker) {
  ModelState m = Evaluate(InputForm{});
  const std::vector<LineItem> lines = ItemsOf<LineItem>(MakePostureFigure(m).picPS);
  // The thick line shows the support range from heel to toe on the floor line, 0.025 below the
  // mark, while the floor line itself keeps the ordinary figure weight.
  const auto thick = std::find_if(lines.begin(), lines.end(),
                                  [](const LineItem& l) { return l.weight == kThickLine; });
  ASSERT_NE(thick, lines.end());
  const FigurePoints p = MakePostureFigure(m).drawing.points;
  ExpectPoint(thick->from, {p[kHeel].x, p[kGravityMark].y + 0.025}, "support rear");
  ExpectPoint(thick->to, {p[kToe].x, p[kGravityMark].y + 0.025}, "support front");
  EXPECT_EQ(lines.front().weight, kFigureLine);

  m.working.results.ACGx = 2.3;  // the figure spans more than 2.4 m: the mark beyond 2.6
  const PostureFigure far = MakePostureFigure(m);
  const Point mark = far.drawing.points[kGravityMark];
  // Without stretching, the floor would end at 2.6, short of the mark; it must instead reach 0.07
  // past the mark and still start at 0.2.
  ASSERT_GT(mark.x + 0.07, 2.6);
  const LineItem floor = ItemsOf<LineItem>(far.picPS).front();
  EXPECT_NEAR(floor.from.x, 0.2, 1e-12);
  EXPECT_NEAR(floor.to.x, mark.x + 0.07, 1e-12);
}

TEST(PostureFigure, SittingDrawsTheSeatAndTheBackRestInUseInThinGrey) {
  struct Case {
    const char* name;
    FormSetUp form;
    size_t greyLines;  // seat, its post, and the back rest when in use
  };
  // A checked back rest adds its line even when the trunk leans forward; without one, only the
  // seat and its post are grey.
  const Case cases[] = {
      {"standing", [](InputForm&) {}, 0},
      {"sitting", Sitting, 2},
      {"sitting, back rest checked but leaning forward",
       [](InputForm& f) {
         Sitting(f);
         f.chkBackRest.checked = true;
       },
       3},
      {"sitting against the back rest", SittingAgainstBackRest, 3},
  };
  for (const Case& c : cases) {
    const ModelState m = Calculate(c.form);
    const PostureFigure figure = MakePostureFigure(m);
    std::vector<LineItem> grey;
    for (const LineItem& l : ItemsOf<LineItem>(figure.picPS)) {
      if (l.colour == kGrey) grey.push_back(l);
    }
    ASSERT_EQ(grey.size(), c.greyLines) << c.name;
    if (grey.empty()) continue;
    const Point hip = figure.drawing.points[kHip];
    // The seat and its post are the last two grey lines: the seat crosses under the hip, 0.05
    // below it, and the post ends at the toe's height, on the floor.
    const LineItem& seat = grey[grey.size() - 2];
    EXPECT_NEAR(seat.from.y, hip.y + 0.05, 1e-12) << c.name;  // just below the hip joint
    EXPECT_LT(seat.from.x, hip.x) << c.name;
    EXPECT_GT(seat.to.x, hip.x) << c.name;
    const LineItem& post = grey.back();
    EXPECT_NEAR(post.to.y, figure.drawing.points[kToe].y, 1e-12) << c.name;  // on the floor
    for (const LineItem& l : grey) EXPECT_EQ(l.weight, kThinLine) << c.name;
  }
  // Leaning back onto it, the back rest runs behind the trunk and parallel to it.
  const PostureFigure leaning = MakePostureFigure(Calculate(SittingAgainstBackRest));
  const FigurePoints& p = leaning.drawing.points;
  // Leaning back, the back rest is the line right after the floor; a zero cross product with the
  // L5/S1-to-shoulder vector means it is parallel to the trunk.
  const LineItem rest = ItemsOf<LineItem>(leaning.picPS)[1];
  ASSERT_EQ(rest.colour, kGrey);
  const Point trunk{p[kShoulder].x - p[kL5S1].x, p[kShoulder].y - p[kL5S1].y};
  const Point along{rest.to.x - rest.from.x, rest.to.y - rest.from.y};
  EXPECT_NEAR(trunk.x * along.y - trunk.y * along.x, 0, 1e-9);
  EXPECT_LT(rest.to.x, p[kShoulder].x);
}

TEST(PostureFigure, KneelingLaysTheShanksOnTheFloorLine) {
  InputForm form;
  form.cmbGP1.index = 1;  // both knees
  const ModelState m = Evaluate(form);
  const FigurePoints model = CalcModelFigurePoints(m);
  // LayShanksOnFloor keeps the knee's x, drops the knee to y 0 and lays the shank back along the
  // floor, so the ankle ends up one shank length behind the knee.
  const FigurePoints laid = LayShanksOnFloor(model);
  const double shank = Distance(model[kKnee], model[kAnkle]);
  ExpectPoint(laid[kKnee], {model[kKnee].x, 0}, "knee on the floor");
  ExpectPoint(laid[kAnkle], {model[kKnee].x - shank, 0}, "ankle behind it");
  EXPECT_LT(laid[kToe].x, laid[kAnkle].x);  // the toes point back
  EXPECT_GT(laid[kToe].y, 0);               // and the foot stays above the floor

  const PostureFigure figure = MakePostureFigure(m);
  const FigurePoints& p = figure.drawing.points;
  // In the finished figure the knee and ankle share a height, and the knee sits at 2.6, the
  // floor's screen height.
  EXPECT_NEAR(p[kAnkle].y, p[kKnee].y, 1e-12);
  EXPECT_NEAR(p[kKnee].y, 2.6, 1e-12);  // the floor 0.2 above the lower edge
}

// The golden dump pins the whole item list, so any change in drawing order, precision or style
// shows up as a text difference from the stored file.
TEST(PostureFigure, DefaultPostureMatchesGoldenDump) {
  const PostureFigure figure = MakePostureFigure(Evaluate(InputForm{}));
  ExpectGolden("graphs/figure_default.txt", DumpDisplayList(figure.picPS));
}

// Covers kneeling, elbow contact (GPoint2 4), a push at La -90 and a T of 60 in one figure.
TEST(PostureFigure, KneelingWithElbowContactAndPushMatchesGoldenDump) {
  InputForm form;
  form.cmbGP1.index = 1;
  form.cmbGP2.index = 4;
  form.forceKind = ForceKind::Push;
  form.Text(Field::La) = "-90";
  form.Text(Field::T) = "60";
  ExpectGolden("graphs/figure_kneeling_elbows_push.txt",
               DumpDisplayList(MakePostureFigure(Evaluate(form)).picPS));
}

}  // namespace
}  // namespace lumbatec
