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


template <typename T>
std::vector<T> ItemsOf(const DisplayList& list) {
  std::vector<T> out;
  for (const Primitive& p : list.items) {
    if (const auto* item = std::get_if<T>(&p)) out.push_back(*item);
  }
  return out;
}

void ExpectPoint(Point actual, Point expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

TEST(PostureFigure, PointsAreCentredAcrossTheBoxWithTheFloorNearItsLowerEdge) {
  const ModelState m = Evaluate(InputForm{});
  const FigurePoints model = CalcModelFigurePoints(m);
  ExpectPoint(model[kToe], {m.segments.FootFront, 0}, "toe");
  ExpectPoint(model[kGravityMark], {m.working.results.ACGx, 0}, "gravity mark");
  ExpectPoint(model[kSecondContact], m.posture.AnklePoint, "no second contact: the ankle");

  double xmin = 999, xmax = -999;
  for (const Point& p : model) {
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
  }
  const FigurePoints screen = CalcScreenFigurePoints(model);
  for (int i = 0; i < kFigurePointCount; ++i) {
    ExpectPoint(screen[i], {model[i].x - (xmin + xmax) / 2 + 1.4, 2.6 - model[i].y},
                "point " + std::to_string(i + 1));
  }
}

TEST(PostureFigure, FacePointLiesTwoHalfHeadsFromTheHeadCentreAlongTheGaze) {
  InputForm form;
  form.Text(Field::Nk) = "30";
  const ModelState m = Evaluate(form);
  const FigurePoints model = CalcModelFigurePoints(m);
  const double theta = Rad(m.working.T + m.posture.TrunkOffset + 30 + 90);
  const Point c = m.posture.HeadCentre;
  const double r = 2 * m.segments.HeadHalf;
  ExpectPoint(model[kFace], {c.x + r * std::sin(theta), c.y + r * std::cos(theta)}, "face");
}

TEST(PostureFigure, FloorLineLiesUnderTheGravityMark) {
  const PostureFigure figure = MakePostureFigure(Evaluate(InputForm{}));
  const LineItem floor = ItemsOf<LineItem>(figure.picPS).front();
  ExpectPoint(floor.from, {0.2, 2.625}, "floor start");
  ExpectPoint(floor.to, {2.6, 2.625}, "floor end");
}

TEST(PostureFigure, KneelingPutsTheFloorLineAtKneeHeight) {
  InputForm form;
  form.cmbGP1.index = 1;  // both knees
  const ModelState m = Evaluate(form);
  const PostureFigure figure = MakePostureFigure(m);
  const Point knee = figure.drawing.points[kKnee];
  EXPECT_EQ(figure.drawing.points[kGravityMark].y, knee.y);
  const LineItem floor = ItemsOf<LineItem>(figure.picPS).front();
  EXPECT_NEAR(floor.from.y, knee.y + 0.025, 1e-12);
  EXPECT_NEAR(floor.to.y, knee.y + 0.025, 1e-12);
}

TEST(PostureFigure, PointBelowTheFloorLiftsTheWholeFigure) {
  InputForm form;
  form.Text(Field::Lh) = "-30";  // the load 30 cm below the floor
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
  const Point load{1.0, 1.5};
  for (const Case& c : cases) {
    const ArrowPoints a = CalcArrowPoints(c.La, load);
    const Point centre{load.x + 0.25, load.y};
    const std::string what = "La " + std::to_string(c.La);
    ExpectPoint(a[0], {centre.x + c.tipFromCentre.x, centre.y + c.tipFromCentre.y}, what);
    ExpectPoint(a[1], {centre.x - c.tipFromCentre.x, centre.y - c.tipFromCentre.y}, what);
  }
  const ArrowPoints up = CalcArrowPoints(0, {0, 0});
  const double barb = 0.1 * std::sin(Rad(45));
  ExpectPoint(up[2], {0.25 + barb, -0.1 + barb}, "right barb");
  ExpectPoint(up[3], {0.25 - barb, -0.1 + barb}, "left barb");
}

TEST(PostureFigure, ArrowIsDrawnLastEvenWithoutLoad) {
  InputForm form;
  form.Text(Field::Lw) = "0";
  form.Text(Field::La) = "90";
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
    const Case cases[] = {
        {front, kBlack},          {front + 1e-9, kLightRed}, {-rear, kBlack},
        {-rear - 1e-9, kLightRed}, {0, kBlack},
    };
    for (const Case& c : cases) {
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
  EXPECT_NEAR(head.radius, Distance(p[kHeadBase], p[kHeadCentre]), 1e-12);
}

TEST(PostureFigure, PrintedFigureIsScaledWithBlackMarkerAndContact) {
  InputForm form;
  form.cmbGP2.index = 6;
  ModelState m = Evaluate(form);
  m.working.results.ACGx = m.segments.FootFront + 0.1;  // outside: red on the screen only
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
  ExpectPoint(lines.front().from, {0.2 * k, page.points[kGravityMark].y + 0.025 * k}, "floor");
  ExpectPoint(lines.front().to, {2.6 * k, page.points[kGravityMark].y + 0.025 * k}, "floor");
  const Point mark = page.points[kGravityMark];
  const LineItem base = lines[lines.size() - 4];
  ExpectPoint(base.from, {mark.x - 0.05 * k, mark.y + 0.1 * k}, "marker base");
  ExpectPoint(base.to, {mark.x + 0.05 * k, mark.y + 0.1 * k}, "marker base");
  EXPECT_EQ(base.colour, kBlack);
  const CircleItem contact = ItemsOf<CircleItem>(list).back();
  EXPECT_NEAR(contact.radius, 0.05 * k, 1e-9);
  EXPECT_EQ(contact.colour, kBlack);
  const RectItem load = ItemsOf<RectItem>(list).front();
  ExpectPoint(load.corner1, {page.points[kLoad].x - 0.1 * k, page.points[kLoad].y - 0.1 * k},
              "load square");
}

TEST(PostureFigure, DefaultPostureMatchesGoldenDump) {
  const PostureFigure figure = MakePostureFigure(Evaluate(InputForm{}));
  ExpectGolden("graphs/figure_default.txt", DumpDisplayList(figure.picPS));
}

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
