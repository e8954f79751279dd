// The window's helpers: file dialog filters, the export dialog's answer, the placement of
// the two windows, the title and the captions of the recent workbooks.
#include <QTest>

#include "main_window/qt/chart_export.h"
#include "main_window/qt/file_filter.h"
#include "main_window/qt/recent_files_menu.h"
#include "main_window/qt/repaint_throttle.h"
#include "main_window/qt/window_placement.h"
#include "main_window/qt/window_title.h"
#include "presentation/result_graphs.h"

namespace lumbatec {

// Checks the pure helpers with fixed inputs; no window is created.
class HelperTest : public QObject {
  Q_OBJECT

 private slots:
  // Filters come as text|patterns pairs. A text that already shows its patterns is kept as it is;
  // otherwise the patterns, joined by spaces, are appended in parentheses. An empty filter gives
  // no entries.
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

  // A typed suffix picks its filter regardless of case, so ".pdf" picks 1 even with PNG selected.
  // No suffix gets the selected filter's one appended, and an unknown suffix keeps the selection.
  // When two filters share ".csv", the selected one stays.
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

  // Worked: (1920 - 970 - 540 - 1) / 2 = 409 / 2 = 204 in integer division, so the main window is
  // at 204 and the result window at 204 + 970 + 1 = 1175, leaving one pixel between them, both 33
  // below the top.
  void thePairIsCentredBelowTheTopEdge() {
    const WindowPlaces p = PlaceWindows(QRect(0, 0, 1920, 1040), QSize(970, 720), QSize(540, 700));
    QCOMPARE(p.main, QPoint((1920 - 970 - 540 - 1) / 2, 33));
    QCOMPARE(p.result, QPoint(p.main.x() + 970 + 1, 33));
  }

  // The same sums are taken from the screen's own origin: the main window lands at (2124, 233).
  void placesStayOnTheScreenThatHoldsTheMainWindow() {
    const WindowPlaces p =
        PlaceWindows(QRect(1920, 200, 1920, 1040), QSize(970, 720), QSize(540, 700));
    QCOMPARE(p.main, QPoint(1920 + (1920 - 970 - 540 - 1) / 2, 200 + 33));
    QCOMPARE(p.result, QPoint(p.main.x() + 970 + 1, 200 + 33));
  }

  // A pair too wide for the screen, as at twice the scale on a 1920 x 1080 screen: the main
  // window at the right edge, the result window over its left margin, away from the graphs.
  void aPairTooWideCoversTheLeastOfTheMainWindowAtItsLeft() {
    // 650 + 358 = 1008 exceeds 960, so the main window sits at x 310, and the result window at 0
    // overlaps only its leftmost 48 pixels. Both are at y 0, not 33.
    const WindowPlaces p = PlaceWindows(QRect(0, 0, 960, 510), QSize(650, 500), QSize(358, 467));
    QCOMPARE(p.main, QPoint(960 - 650, 0));
    QCOMPARE(p.result, QPoint(0, 0));
    const WindowPlaces wider =
        PlaceWindows(QRect(0, 0, 1024, 740), QSize(1100, 720), QSize(540, 700));
    QCOMPARE(wider.main, QPoint(0, 0));    // wider than the screen: kept at its left edge
    QCOMPARE(wider.result, QPoint(0, 0));  // 540 px covered there, 616 at the right
  }

  // On a 1920 x 1080 screen with a 500 x 600 result window: a main window spanning x 100 to 999
  // puts it at 1001. One spanning 1000 to 1899 leaves only 20 pixels at the right, so it goes to
  // 1000 - 500 - 1 = 499. At y 700 it would run past 1080, so y becomes 480.
  void theResultWindowGoesBesideTheMainWindowWhereThereIsRoom_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QPoint>("result");
    const QRect screen(0, 0, 1920, 1080);  // the result window is 500 x 600
    QTest::newRow("right") << QRect(100, 50, 900, 700) << QPoint(1001, 50);
    QTest::newRow("left, no room at the right") << QRect(1000, 50, 900, 700) << QPoint(499, 50);
    QTest::newRow("kept inside the screen's height")
        << QRect(100, 700, 900, 300) << QPoint(1001, 1080 - 600);
    QTest::newRow("below, no room at either side")
        << QRect(300, 0, 1500, 400) << QPoint(300, 401);
    QTest::newRow("above, no room below") << QRect(300, 650, 1500, 400) << QPoint(300, 49);
    // Nowhere free, it goes where it covers less of the main window. Spanning 400 to 1799 it
    // covers 100 pixels at x 0 against 380 at 1420, so it goes left. Spanning 100 to 1499 it
    // covers 400 against 80, so it goes right.
    QTest::newRow("at the left edge when nowhere free")
        << QRect(400, 100, 1400, 900) << QPoint(0, 100);
    QTest::newRow("at the right edge when it covers less there")
        << QRect(100, 100, 1400, 900) << QPoint(1420, 100);
  }
  void theResultWindowGoesBesideTheMainWindowWhereThereIsRoom() {
    QFETCH(QRect, main);
    QFETCH(QPoint, result);
    QCOMPARE(PlaceBeside(QRect(0, 0, 1920, 1080), main, QSize(500, 600)), result);
  }

  // "[*]" is the window's unsaved-changes placeholder. It goes after the first " - ", or at the
  // start when there is none. A literal "[*]" in the name is doubled so it still shows as written.
  void theTitleMarksUnsavedChangesBeforeTheWorkbooksName_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    QTest::newRow("workbook") << QStringLiteral("Lumbatec ver.2.52.2 - work.pdt")
                              << QStringLiteral("Lumbatec ver.2.52.2 - [*]work.pdt");
    QTest::newRow("name with a dash") << QStringLiteral("Lumbatec ver.2.52.2 - a - b.pdt")
                                      << QStringLiteral("Lumbatec ver.2.52.2 - [*]a - b.pdt");
    QTest::newRow("read-only")
        << QStringLiteral("Lumbatec ver.2.52.2 - work.pdt [読み取り専用]")
        << QStringLiteral("Lumbatec ver.2.52.2 - [*]work.pdt [読み取り専用]");
    QTest::newRow("no workbook yet") << QStringLiteral("Lumbatec ver.2.52.2")
                                     << QStringLiteral("[*]Lumbatec ver.2.52.2");
    QTest::newRow("a placeholder of the name's own")
        << QStringLiteral("Lumbatec ver.2.52.2 - a[*].pdt")
        << QStringLiteral("Lumbatec ver.2.52.2 - [*]a[*][*].pdt");
  }
  void theTitleMarksUnsavedChangesBeforeTheWorkbooksName() {
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QCOMPARE(TitleTemplate(title.toStdString()), expected);
  }

  // The number is the index plus one, and "&" in a path is doubled so it is shown rather than read
  // as a shortcut. A long path keeps its first 19 and last 40 characters around an ellipsis.
  void recentFileCaptionsAreNumberedAndShortened_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("caption");
    QTest::newRow("first") << 0 << QStringLiteral("/data/作業.pdt")
                           << QStringLiteral("&1 /data/作業.pdt");
    QTest::newRow("ampersand") << 7 << QStringLiteral("/R&D/a.pdt")
                               << QStringLiteral("&8 /R&&D/a.pdt");
    const QString longPath = QStringLiteral("/home/analyst/") + QString(50, QLatin1Char('x')) +
                             QStringLiteral("/工場Ａ/腰部負担.pdt");
    QTest::newRow("long") << 1 << longPath
                          << QStringLiteral("&2 ") + longPath.left(19) + QStringLiteral("…") +
                                 longPath.right(40);
  }
  void recentFileCaptionsAreNumberedAndShortened() {
    QFETCH(int, index);
    QFETCH(QString, path);
    QFETCH(QString, caption);
    QCOMPARE(RecentFileCaption(index, path.toStdString()), caption);
  }

  // Due is measured from the last time it returned true: 0 yes, 99 no, 100 yes, 150 no (only 50
  // after 100), 250 yes.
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

  // A smallest figure of 0 puts no minimum on screens of 1366 x 768 and below. Since 1.0 / 15 is
  // the design size, the 1.2 / 15 bound keeps the result window at least 1.2 times its design size
  // on wider screens.
  void theDefaultScalesShowALargeFigureAndFitTheScreen() {
    struct Case {
      QRect screen;
      double smallestFigure;  // pixels
    };
    for (const Case& c : {Case{{0, 0, 1920, 1080}, 280}, Case{{0, 0, 2560, 1440}, 280},
                          Case{{0, 0, 1366, 768}, 0}, Case{{0, 0, 1280, 720}, 0},
                          Case{{0, 0, 800, 600}, 0}}) {
      const WindowScales s = DefaultScales(c.screen);
      QVERIFY(kPicPSPlace.width * s.main >= c.smallestFigure);
      QVERIFY(s.result <= s.main);
      QVERIFY(s.main >= 1.0 / 15 && s.result >= 1.0 / 15);  // never below the design size
      if (c.screen.width() >= 1280) {
        // Side by side with their frames, the menu bar and the status line.
        QVERIFY(9630 * s.main + 5370 * s.result + 40 <= c.screen.width());
        QVERIFY(6660 * s.main + 80 <= c.screen.height());
        QVERIFY(5370 * s.result >= 1.2 * 5370 / 15 - 1e-9);  // the result text stays readable
      }
    }
  }
};

}  // namespace lumbatec

// Runs every slot of HelperTest; a nonzero result means a failure.
int RunHelperTests(int argc, char** argv) {
  lumbatec::HelperTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "helpers_test.moc"
