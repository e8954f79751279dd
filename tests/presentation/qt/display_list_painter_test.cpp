#include "presentation/qt/display_list_painter.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "model/read_inputs.h"
#include "model/run_model.h"
#include "presentation/posture_figure.h"
#include "presentation/result_graphs.h"

namespace lumbatec {
namespace {

const QColor kUntouched(100, 100, 100);

QImage Canvas(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kUntouched);
  return image;
}

QImage Paint(const DisplayList& list, QSize size, const QRectF& target,
             const PaintOptions& options = {}) {
  QImage image = Canvas(size.width(), size.height());
  QPainter painter(&image);
  PaintDisplayList(painter, list, target, options);
  return image;
}

QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// Dark stretches along row y from x0 to x1 (exclusive).
int DarkRuns(const QImage& image, int y, int x0, int x1) {
  int runs = 0;
  bool inRun = false;
  for (int x = x0; x < x1; ++x) {
    const bool dark = At(image, x, y).lightness() < 128;
    if (dark && !inRun) ++runs;
    inRun = dark;
  }
  return runs;
}

ModelState DefaultModel() {
  InputForm form;
  ModelState m;
  m.FmLim = 3470;
  ReadInputs(form, m);
  RunModel(m);
  return m;
}

// The result graphics of the main window at their design places, `scale` pixels per
// 15 twips, with the label captions placed as the window places them.
QImage RenderMainWindowGraphics(const ModelState& m, qreal scale) {
  const qreal k = scale / 15;
  QImage image(qRound(9800 * k), qRound(6800 * k), QImage::Format_RGB32);
  image.fill(QColor(240, 240, 240));
  QPainter painter(&image);
  const ResultGraphs g = MakeResultGraphs(m, GraphMode::Acceptance);
  const PostureFigure figure = MakePostureFigure(m);
  auto box = [&](const DisplayList& list, const ControlPlace& place) {
    PaintDisplayList(painter, list,
                     QRectF(place.left * k, place.top * k, place.width * k, place.height * k));
  };
  box(g.force.picFc, kPicFcPlace);
  box(g.friction.picFrc, kPicFrcPlace);
  box(g.moments.picMom1, kPicMom1Place);
  box(g.moments.picMom2, kPicMom2Place);
  box(figure.picPS, kPicPSPlace);
  QFont font(QStringLiteral("Noto Sans CJK JP"));
  font.setPixelSize(qRound(12 * scale));
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QFontMetricsF metrics(font);
  auto label = [&](const GraphLabel& l, qreal left, qreal top) {
    const QString text = QString::fromStdString(l.caption);
    const qreal x = l.Left(metrics.horizontalAdvance(text) / k, left);
    painter.drawText(QPointF(x * k, top * k + metrics.ascent()), text);
  };
  label(g.force.lblFc, 7200, 1815);
  label(g.force.lblFm, 7230, 3285);
  label(g.force.lblFcLimG, 0, 2100);
  label(g.force.lblFmLimG, 0, 2865);
  label(g.friction.lblFrc, 5775, 3900);
  label(g.moments.lblMomG50, 0, 4515);
  label(g.moments.lblMomG100, 0, 4515);
  label(g.moments.lblG250, 8445, 4515);
  label(g.moments.lblG2100, 9120, 4515);
  return image;
}

}  // namespace

class DisplayListPainterTest : public QObject {
  Q_OBJECT

 private slots:
  void barIsFilledAndOutlinedInBlackOnTheBackground() {
    DisplayList list = MakeBlankBox({0, 0, 100, 100});
    list.AddBar({10, 10}, {90, 90}, kLightRed);
    const QImage image = Paint(list, {200, 200}, QRectF(0, 0, 200, 200));
    QCOMPARE(At(image, 100, 100), QColor(255, 0, 0));
    QCOMPARE(At(image, 20, 100), QColor(Qt::black));   // left outline at x = 10
    QCOMPARE(At(image, 100, 180), QColor(Qt::black));  // lower outline at y = 90
    QCOMPARE(At(image, 5, 5), QColor(Qt::white));
  }

  void userScaleIsMappedOntoTheTargetAndClipped() {
    DisplayList list;  // no background: what lies under the box stays
    list.scale = {-10, -10, 20, 20};
    list.AddLine({0, -30}, {0, 30}, kLightBlue);  // longer than the box
    const QImage image = Paint(list, {200, 200}, QRectF(50, 50, 100, 100));
    QCOMPARE(At(image, 100, 100), QColor(0, 0, 255));
    QCOMPARE(At(image, 100, 55), QColor(0, 0, 255));
    QCOMPARE(At(image, 100, 40), kUntouched);  // cut off above the box
    QCOMPARE(At(image, 100, 160), kUntouched);
    QCOMPARE(At(image, 80, 100), kUntouched);  // no background fill
  }

  void flatBarShowsAsItsOutline() {
    DisplayList list = MakeBlankBox({0, 0, 100, 100});
    list.AddBar({50, 20}, {50, 80}, kLightGreen);
    const QImage image = Paint(list, {100, 100}, QRectF(0, 0, 100, 100));
    QCOMPARE(At(image, 50, 50), QColor(Qt::black));
    QCOMPARE(At(image, 52, 50), QColor(Qt::white));
  }

  // A line of weight w is w logical pixels wide: w device pixels at a device pixel ratio of
  // 1, twice that at 2 (a high-DPI screen), whatever the user scale.
  void lineWeightIsInLogicalPixels() {
    struct Case {
      qreal ratio;
      double weight;
      int devicePixels;
    };
    const Case cases[] = {{1, kThinLine, 1}, {1, kFigureLine, 2}, {2, kThinLine, 2},
                          {2, kFigureLine, 4}, {2, kThickLine, 8}};
    for (const Case& c : cases) {
      DisplayList list = MakeBlankBox({0, 0, 2.8, 2.8});
      list.AddLine({0.2, 1.4}, {2.6, 1.4}, kBlack, c.weight);
      QImage image(qRound(100 * c.ratio), qRound(100 * c.ratio), QImage::Format_RGB32);
      image.setDevicePixelRatio(c.ratio);
      QPainter painter(&image);
      PaintDisplayList(painter, list, QRectF(0, 0, 100, 100));
      painter.end();
      int dark = 0;
      for (int y = 0; y < image.height(); ++y) dark += At(image, image.width() / 2, y) == Qt::black;
      QVERIFY2(dark == c.devicePixels, qPrintable(QStringLiteral("ratio %1 weight %2: %3 pixels")
                                                      .arg(c.ratio)
                                                      .arg(c.weight)
                                                      .arg(dark)));
    }
  }

  void clipItemCutsWhatFollowsUntilItIsTurnedOff() {
    DisplayList list = MakeBlankBox({0, 0, 100, 100});
    list.AddClip(ClipBox{{0, 0}, {50, 100}});
    list.AddLine({0, 20}, {100, 20});
    list.AddClip(std::nullopt);
    list.AddLine({0, 60}, {100, 60});
    const QImage image = Paint(list, {100, 100}, QRectF(0, 0, 100, 100));
    QCOMPARE(At(image, 40, 20), QColor(Qt::black));
    QCOMPARE(At(image, 60, 20), QColor(Qt::white));  // cut off
    QCOMPARE(At(image, 60, 60), QColor(Qt::black));  // after the clip is off
  }

  void circleIsDrawnAroundItsCentre() {
    DisplayList list = MakeBlankBox(kFigureScale);
    list.AddCircle({1.4, 1.4}, 1.0, kLightBlue);
    const QImage image = Paint(list, {280, 280}, QRectF(0, 0, 280, 280));
    QCOMPARE(At(image, 140, 40), QColor(0, 0, 255));   // top of the circle
    QCOMPARE(At(image, 240, 140), QColor(0, 0, 255));  // right
    QCOMPARE(At(image, 140, 140), QColor(Qt::white));  // not filled
  }

  void hatchPeriodIsInUserUnits() {
    auto hatched = [](double period) {
      DisplayList list = MakeBlankBox({0, 0, 400, 100});
      list.hatchPeriod = period;
      list.AddRect(RectItem{{0, 0}, {400, 100}, FillMode::DiagCross, kBlack, std::nullopt});
      // Two pixels per user unit: the period is scaled with the page, not left in pixels.
      return Paint(list, {800, 200}, QRectF(0, 0, 800, 200));
    };
    const QImage coarse = hatched(40);  // a line each way every 80 pixels
    const int coarseRuns = DarkRuns(coarse, 100, 0, 800);
    QVERIFY2(coarseRuns >= 16 && coarseRuns <= 24, qPrintable(QString::number(coarseRuns)));
    QCOMPARE(At(coarse, 40, 100), QColor(Qt::white));  // between the lines: clear
    QCOMPARE(At(coarse, 60, 100), QColor(Qt::black));  // x + y = 80 crosses here
    const QImage fine = hatched(0);  // the device's own 8-pixel pattern
    const int fineRuns = DarkRuns(fine, 100, 0, 800);
    QVERIFY2(fineRuns >= 80, qPrintable(QString::number(fineRuns)));
  }

  void textIsAlignedOnItsAnchor() {
    DisplayList list = MakeBlankBox({0, 0, 200, 100});
    list.AddText(TextItem{{150, 50}, "脊柱Fm", HAlign::Right, -0.5, 30, "Noto Sans CJK JP"});
    const QImage image = Paint(list, {200, 100}, QRectF(0, 0, 200, 100));
    int darkLeft = 0, darkRight = 0, darkFar = 0;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 200; ++x) {
        if (At(image, x, y).lightness() >= 128) continue;
        if (x < 150) ++darkLeft;
        if (x > 152) ++darkRight;
        if (y < 25 || y > 75) ++darkFar;  // a 30-pixel line centred on y = 50
      }
    }
    QVERIFY(darkLeft > 50);
    QCOMPARE(darkRight, 0);
    QCOMPARE(darkFar, 0);
  }

  void mainWindowGraphicsOfTheDefaultPosture() {
    const ModelState m = DefaultModel();
    const qreal scale = 2;
    const QImage image = RenderMainWindowGraphics(m, scale);
    const qreal k = scale / 15;
    // The Fc bar (3284 N of 7000, under the 3400 N limit) is light green in its middle.
    const qreal fcX = kPicFcPlace.left + 1600.0 / 7000 * kPicFcPlace.width;
    const qreal fcY = kPicFcPlace.top + 22.0 / 100 * kPicFcPlace.height;
    QCOMPARE(At(image, qRound(fcX * k), qRound(fcY * k)), QColor(0, 255, 0));
    // The total row of the moment chart is dark cyan.
    const qreal totalY = kPicMom1Place.top + 750.0 / 800 * kPicMom1Place.height;
    QCOMPARE(At(image, qRound((kPicMom1Place.left + 100) * k), qRound(totalY * k)),
             QColor(0, 128, 128));
  }
};

}  // namespace lumbatec

QTEST_MAIN(lumbatec::DisplayListPainterTest)
#include "display_list_painter_test.moc"
