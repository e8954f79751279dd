// The digitizer window beside the main window: opened from the menu, a marker dragged with
// real mouse events, the posture handed over and stored, a picture opened.
#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "digitizer/measure_posture.h"
#include "digitizer/qt/picture_area.h"
#include "main_window/qt/test_window.h"

namespace lumbatec {
namespace {

QPoint WidgetPoint(DigitizerWindow& dg, const LandmarkPoint& fraction) {
  const Point frame = dg.Controller().PointOf(fraction);
  return dg.Widgets().picture->ToWidget(frame).toPoint();
}

PostureFrame WorkingFrame(TestWindow& w) {
  return FrameFromValues(w.Controller().State().digitizer.postureFrame);
}

DigitizerWindow& OpenDigitizer(TestWindow& w) {
  w.findChild<QAction*>(QStringLiteral("Digitize"))->trigger();
  DigitizerWindow* dg = w.Digitizer();
  if (!dg) qFatal("no digitizer window");
  return *dg;
}

}  // namespace

class DigitizerWindowTests : public QObject {
  Q_OBJECT
 private slots:
  void MenuOpensTheWindowBesideTheMainWindow() {
    QTemporaryDir dir;
    TestWindow w(dir.path());
    w.StartUp();
    QAction* menu = w.findChild<QAction*>(QStringLiteral("Digitize"));
    QCOMPARE(menu->text(), QStringLiteral("画像(&D)"));
    DigitizerWindow& dg = OpenDigitizer(w);
    QVERIFY(dg.isVisible());
    QCOMPARE(dg.windowTitle(), QStringLiteral("画像計測"));
    QVERIFY(!menu->isEnabled());
    QCOMPARE(dg.findChild<QPushButton*>(QStringLiteral("cmdExec"))->text(),
             QStringLiteral("決\u3000定"));
    QCOMPARE(dg.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->toolTip(),
             QStringLiteral("この画面を閉じます"));
    QCOMPARE(dg.findChild<QComboBox*>(QStringLiteral("cmbBFrame"))->count(), 4);
    QVERIFY(!dg.findChild<QPushButton*>(QStringLiteral("cmdImgSave"))->isEnabled());
    // "終　了" hides it and gives the menu item back.
    QTest::mouseClick(dg.findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    QVERIFY(!dg.isVisible());
    QVERIFY(menu->isEnabled());
  }

  void DraggedMarkerFollowsTheMouseAndThePostureIsHandedOverAndStored() {
    QTemporaryDir dir;
    TestWindow w(dir.path());
    w.StartUp();
    DigitizerWindow& dg = OpenDigitizer(w);
    QWidget* picture = dg.Widgets().picture;
    const PostureFrame before = WorkingFrame(w);
    QTest::mousePress(picture, Qt::LeftButton, {}, WidgetPoint(dg, before.points[Load]));
    const QPoint target = WidgetPoint(dg, {0.80, 0.60});
    QTest::mouseMove(picture, (WidgetPoint(dg, before.points[Load]) + target) / 2);
    QTest::mouseMove(picture, target);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, target);
    const LandmarkPoint moved = WorkingFrame(w).points[Load];
    QVERIFY(std::abs(moved.X - 0.80) < 0.01);
    QVERIFY(std::abs(moved.Y - 0.60) < 0.01);
    QCOMPARE(WorkingFrame(w).points[Knee], before.points[Knee]);

    // "決定＆保存" before any picture: measured, shown in the main window, stored unnamed.
    const Measurement m = MeasurePosture(WorkingFrame(w), Facing::Right, 90, 1.7);
    QTest::mouseClick(dg.findChild<QPushButton*>(QStringLiteral("cmdExecSave")), Qt::LeftButton);
    QTRY_COMPARE(w.Text(Field::Lh), QString::number(m.posture.Lh * 100));
    QCOMPARE(w.Text(Field::T), QStringLiteral("45"));
    // The program folder holds no workbook: the set is the first of a new one.
    QTRY_COMPARE(w.Controller().State().list.Count(), 1);
    const StoredSet& stored = w.Controller().State().list.sets[0];
    QCOMPARE(stored.Name, std::string());
    QVERIFY(FrameFromValues(stored.Landmarks) == WorkingFrame(w));
    QCOMPARE(stored.FDirec, std::string("R"));
  }

  void WindowSitsBesideTheMainWindow() {
    const QRect screen(0, 0, 1920, 1040);
    const QSize size(545, 730);
    struct Case {
      QRect main;
      QPoint expected;
    } cases[] = {
        {QRect(100, 50, 1000, 700), QPoint(1100, 50)},    // room on the right
        {QRect(1000, 50, 900, 700), QPoint(455, 50)},     // room on the left only
        {QRect(0, 50, 1900, 700), QPoint(1375, 50)},      // no room: at the screen's edge
        {QRect(100, 600, 1000, 700), QPoint(1100, 310)},  // kept on the screen
    };
    for (const Case& c : cases) QCOMPARE(PlaceBeside(c.main, size, screen), c.expected);
  }

  void WindowOpensSmallEnoughToStandBesideTheMainWindow() {
    const QRect screen(0, 0, 1920, 1050);
    struct Case {
      QRect main;
      double scale;
    } cases[] = {
        {QRect(100, 50, 1000, 700), 0.1},                       // room: 1.5 times the design
        {QRect(12, 24, 1409, 1012), (1920 - 1 - 1420 - 16) / 5370.0},  // the room on the right
        {QRect(0, 0, 1800, 1000), 0.1},  // no room for the design size: readable, at the edge
    };
    for (const Case& c : cases) QCOMPARE(OpeningScale(screen, c.main), c.scale);
    // Low screens keep the window within their height.
    QVERIFY(OpeningScale(QRect(0, 0, 1920, 600), QRect(0, 0, 800, 500)) * 7420 <= 600 - 60 + 1e-6);
  }

  void OpeningAPictureShowsItsPathAndFitsIt() {
    QTemporaryDir dir;
    TestWindow w(dir.path());
    w.StartUp();
    DigitizerWindow& dg = OpenDigitizer(w);
    const QString path = dir.filePath(QStringLiteral("wide.png"));
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::green);
    QVERIFY(wide.save(path));
    w.paths.push_back(path);
    QTest::mouseClick(dg.findChild<QPushButton*>(QStringLiteral("cmdDGFSet")), Qt::LeftButton);
    QCOMPARE(w.fileDialogs.back().title,
             QStringLiteral("デジタイズするグラフィックファイルの指定"));
    QCOMPARE(dg.windowTitle(), QStringLiteral("画像計測 [") + path + QStringLiteral("]"));
    const PictureGeometry& g = dg.Controller().State().geometry;
    QCOMPARE(g.width, 4987.5);
    QCOMPARE(g.height, 2493.75);
    // The picture is painted where the geometry says.
    const QImage shown = dg.Widgets().picture->grab().toImage();
    const QPointF inside = dg.Widgets().picture->ToWidget({g.left + 10, g.top + g.height / 2});
    QCOMPARE(shown.pixelColor(inside.toPoint()), QColor(Qt::green));
  }
};

}  // namespace lumbatec

int RunDigitizerWindowTests(int argc, char** argv) {
  lumbatec::DigitizerWindowTests tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "digitizer_window_test.moc"
