// The window's helpers: file dialog filters and the placement of the two windows.
#include <QTest>

#include "main_window/qt/file_filter.h"
#include "main_window/qt/repaint_throttle.h"
#include "main_window/qt/window_placement.h"

namespace lumbatec {

class HelperTest : public QObject {
  Q_OBJECT

 private slots:
  void filtersTakeTheirPatternsFromTheText_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("patterns in the text")
        << QStringLiteral("パラメータファイル(*.pdt)|*.pdt")
        << QStringList{QStringLiteral("パラメータファイル(*.pdt)")};
    QTest::newRow("blank before them") << QStringLiteral("すべてのファイル (*.pdt)|*.pdt")
                                       << QStringList{QStringLiteral("すべてのファイル (*.pdt)")};
    QTest::newRow("patterns appended")
        << QStringLiteral("画像|*.bmp;*.jpg|すべて|*.*")
        << QStringList{QStringLiteral("画像 (*.bmp *.jpg)"), QStringLiteral("すべて (*.*)")};
    QTest::newRow("empty") << QString() << QStringList{};
  }
  void filtersTakeTheirPatternsFromTheText() {
    QFETCH(QString, filter);
    QFETCH(QStringList, expected);
    QCOMPARE(ToQtNameFilters(filter), expected);
  }

  void thePairIsCentredBelowTheTopEdge() {
    const WindowPlaces p = PlaceWindows(QRect(0, 0, 1920, 1040), QSize(970, 720), QSize(540, 700));
    QCOMPARE(p.main, QPoint((1920 - 970 - 540 - 1) / 2, 33));
    QCOMPARE(p.result, QPoint(p.main.x() + 970 + 1, 33));
  }

  void aTallWindowStartsAtTheTopAndAWidePairAtTheLeft() {
    const WindowPlaces p = PlaceWindows(QRect(0, 0, 1024, 740), QSize(970, 720), QSize(540, 700));
    QCOMPARE(p.main, QPoint(0, 0));
    QCOMPARE(p.result, QPoint(1024 - 540, 0));  // kept on the screen
  }

  void repaintsComeAtMostOncePerInterval() {
    using namespace std::chrono_literals;
    RepaintThrottle throttle(100ms);
    const RepaintThrottle::Clock::time_point t0{};
    QVERIFY(throttle.Due(t0));
    QVERIFY(!throttle.Due(t0 + 99ms));
    QVERIFY(throttle.Due(t0 + 100ms));
    QVERIFY(!throttle.Due(t0 + 150ms));
    QVERIFY(throttle.Due(t0 + 250ms));
  }

  void theDefaultScaleFitsTheScreen() {
    QCOMPARE(DefaultScale(QRect(0, 0, 1920, 1080)), 0.1);
    const double small = DefaultScale(QRect(0, 0, 1280, 720));
    QVERIFY(small < 0.1);
    QVERIFY((9630 + 5370) * small <= 1280);
  }
};

}  // namespace lumbatec

int RunHelperTests(int argc, char** argv) {
  lumbatec::HelperTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "helpers_test.moc"
