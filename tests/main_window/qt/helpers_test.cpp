// The window's helpers: file dialog filters, the export dialog's answer and the placement of
// the two windows.
#include <QTest>

#include "main_window/qt/chart_export.h"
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

  void anExportTakesTheFilterOfTheSuffixTyped_data() {
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expectedPath");
    QTest::addColumn<int>("expectedFilter");
    const QStringList chart = {QStringLiteral("PNG 画像 (*.png)"), QStringLiteral("PDF (*.pdf)")};
    const QStringList csv = {QStringLiteral("CSV UTF-8 BOM付き (*.csv)"),
                             QStringLiteral("CSV Shift-JIS (*.csv)")};
    QTest::newRow("pdf typed, png selected")
        << chart << 0 << QStringLiteral("/t/a.pdf") << QStringLiteral("/t/a.pdf") << 1;
    QTest::newRow("capitals") << chart << 0 << QStringLiteral("/t/a.PDF")
                              << QStringLiteral("/t/a.PDF") << 1;
    QTest::newRow("no suffix") << chart << 1 << QStringLiteral("/t/a") << QStringLiteral("/t/a.pdf")
                               << 1;
    QTest::newRow("other suffix keeps the filter")
        << chart << 1 << QStringLiteral("/t/a.b") << QStringLiteral("/t/a.b") << 1;
    QTest::newRow("same suffix keeps the encoding")
        << csv << 1 << QStringLiteral("/t/a.csv") << QStringLiteral("/t/a.csv") << 1;
  }
  void anExportTakesTheFilterOfTheSuffixTyped() {
    QFETCH(QStringList, filters);
    QFETCH(int, selected);
    QFETCH(QString, path);
    QFETCH(QString, expectedPath);
    QFETCH(int, expectedFilter);
    const ExportTarget target = FindExportTarget(filters, selected, path);
    QCOMPARE(QString::fromStdString(target.path), expectedPath);
    QCOMPARE(target.filter, expectedFilter);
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
