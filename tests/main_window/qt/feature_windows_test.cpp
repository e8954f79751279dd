// The task chart, what-if and comparison windows and the table export, opened from the
// main window's menus and driven without a display.
#include <QAction>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "main_window/qt/comparison_window.h"
#include "main_window/qt/task_chart_window.h"
#include "main_window/qt/what_if_window.h"
#include "test_window.h"

namespace lumbatec {

// folder_, window_, W(), S(), Path() and Trigger come from the private fixture base, not from this
// class.
class FeatureWindowsTest : public QObject, private WindowFixture {
  Q_OBJECT

 private:
  // Stores the working set under a name with the trunk angle given, as the window does.
  void Store(const std::string& name, const std::string& trunk) {
    // The order matters: the trunk angle is committed before the set is named and added, so the
    // stored set carries that angle.
    W().Apply([&](MainController& c) {
      c.OnFieldEdited(Field::T, trunk);
      c.OnFieldCommitted(Field::T);
      c.OnNameEdited(name);
      c.OnAddSave();
    });
  }
  // findChild returns the first child of that type, or null if the action opened none.
  template <class Window>
  Window* Open(const char* action) {
    W().findChild<QAction*>(QString::fromLatin1(action))->trigger();
    return W().findChild<Window*>();
  }
  // An unreadable or missing file gives an empty array, so the "%PDF-" comparison fails instead of
  // crashing.
  static QByteArray Head(const QString& path, int bytes) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes) : QByteArray();
  }
  // The text pdftotext copies from a PDF; a null string when the tool is not installed.
  static QString PdfText(const QString& path) {
    // Waits at most 30 seconds and then reads whatever the tool has written so far; text checks
    // are skipped only when the tool is absent.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) return {};
    QProcess process;
    process.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
  }
  // The pattern is a UTF-8 regular expression searched anywhere in the text, not matched against
  // the whole of it.
  static bool Contains(const QString& text, const char* pattern) {
    return QRegularExpression(QString::fromUtf8(pattern)).match(text).hasMatch();
  }

 private slots:
  // Every slot starts from a fresh window in a new temporary folder.
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    window_ = std::make_unique<TestWindow>(folder_->path());
    W().StartUp();
    // With this setting, three stores in a row leave the current set at 3, as the task chart test
    // expects.
    W().Controller().MutableState().settings.AddPosition = 2;  // add after the current set
  }
  // Storing sets marks the workbook modified; the flag is cleared before the window is destroyed.
  void cleanup() {
    W().Controller().MutableState().Modified = false;
    window_.reset();
  }

  // A second trigger must bring back the same chart window rather than add another child.
  void menuItemsOpenOneWindowEach() {
    for (const char* name : {"TaskChart", "WhatIf", "Compare", "ExportCsv"}) {
      QVERIFY2(W().findChild<QAction*>(QString::fromLatin1(name)), name);
    }
    TaskChartWindow* chart = Open<TaskChartWindow>("TaskChart");
    QVERIFY(chart && chart->isVisible());
    QCOMPARE(Open<TaskChartWindow>("TaskChart"), chart);
    QCOMPARE(W().findChildren<TaskChartWindow*>().size(), 1);
    QVERIFY(Open<WhatIfWindow>("WhatIf")->isVisible());
    QVERIFY(Open<ComparisonWindow>("Compare")->isVisible());
  }

  // The chart's points and mapping exist only after a paint, hence grab() before each read.
  // Clicking at set 2's x position, halfway down the plot area, makes set 2 current and loads its
  // trunk angle of 50 into the form.
  void taskChartFollowsTheWorkbookAndAClickShowsTheSet() {
    TaskChartWindow* chart = Open<TaskChartWindow>("TaskChart");
    Store("a", "20");
    Store("b", "50");
    Store("c", "70");
    chart->grab();  // paint: the chart is made for the widget's size
    QCOMPARE(chart->Chart().x.size(), size_t(3));
    QCOMPARE(S().list.current, 3);

    const PlotMapping& m = chart->Chart().mapping;
    chart->ClickAt(QPointF(m.MapX(2), (m.rect.top + m.rect.bottom) / 2));
    QCOMPARE(S().list.current, 2);
    QCOMPARE(S().form.Text(Field::T), std::string("50"));

    // After the deletion the chart needs another paint before it shows two points.
    W().Apply([](MainController& c) { c.OnDelete(); });  // answered Yes
    chart->grab();
    QCOMPARE(chart->Chart().x.size(), size_t(2));
  }

  // An empty string from ExportPng or ExportPdf means success. The PNG has a fixed 2000 x 1000
  // size regardless of the window.
  void taskChartExportsPngAndPdf() {
    TaskChartWindow* chart = Open<TaskChartWindow>("TaskChart");
    Store("直立", "20");
    Store("前屈・持ち上げ", "60");
    chart->ChooseQuantity(1);  // Fm
    QCOMPARE(chart->ExportPng(Path("chart.png").toStdString()), std::string());
    QCOMPARE(QImage(Path("chart.png")).size(), QSize(2000, 1000));
    QCOMPARE(chart->ExportPdf(Path("chart.pdf").toStdString()), std::string());
    QCOMPARE(Head(Path("chart.pdf"), 5), QByteArray("%PDF-"));

    // The labels copy as shown: digits after a Latin letter, and "立" and "・", which the
    // face also draws for other code points.
    const QString text = PdfText(Path("chart.pdf"));
    // The skip comes after the file checks, so they still run where pdftotext is missing.
    if (text.isNull()) QSKIP("pdftotext is not installed");
    QVERIFY2(text.contains(QStringLiteral("No.2 前屈・持ち上げ")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("脊柱起立筋筋力 Fm (N)")), qPrintable(text));
  }

  // The trunk curve has one point per degree: -60 to 135 is 196 points, so index 100 is T = 40.
  // Raising Lw to 40 must raise Fc at that point.
  void whatIfFollowsTheWorkingSet() {
    WhatIfWindow* whatIf = Open<WhatIfWindow>("WhatIf");
    QCOMPARE(whatIf->Curve().size(), size_t(196));  // T from -60 to 135
    QCOMPARE(whatIf->Sensitivity().size(), size_t(kFieldCount));
    const double before = whatIf->Curve()[100].results->Fc;
    W().Apply([](MainController& c) {
      c.OnFieldEdited(Field::Lw, "40");
      c.OnFieldCommitted(Field::Lw);
    });
    QVERIFY(whatIf->Curve()[100].results->Fc > before);

    // After switching to Lw the curve has 501 points; SetRange(10, 20, 2.5) gives 10, 12.5, 15,
    // 17.5 and 20, so 5 points.
    whatIf->ChooseInput(Field::Lw);
    QCOMPARE(whatIf->Curve().size(), size_t(501));
    whatIf->SetRange(10, 20, 2.5);
    QCOMPARE(whatIf->Curve().size(), size_t(5));
    QCOMPARE(whatIf->ExportPng(Path("whatif.png").toStdString()), std::string());
    QCOMPARE(QImage(Path("whatif.png")).size(), QSize(2000, 1200));
    QCOMPARE(whatIf->ExportPdf(Path("whatif.pdf").toStdString()), std::string());
    QCOMPARE(Head(Path("whatif.pdf"), 5), QByteArray("%PDF-"));
    const QString text = PdfText(Path("whatif.pdf"));
    if (text.isNull()) QSKIP("pdftotext is not installed");
    // The parentheses are escaped, so they match literally around the current value.
    QVERIFY2(Contains(text, "Fc \\(現在 \\d+\\.\\d N\\)"), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("荷物重量または力Lw(kg)")), qPrintable(text));
  }

  // Sets 1 and 2 are the two stored sets. The PDF text is checked only when pdftotext exists,
  // instead of skipping, so the invalid-input part below still runs.
  void comparisonOfTwoStoredSetsAndOfInvalidInputs() {
    Store("直立", "10");
    Store("前屈・持ち上げ", "70");
    ComparisonWindow* compare = Open<ComparisonWindow>("Compare");
    compare->Choose(1, 2);
    QCOMPARE(compare->Pages(1000).size(), size_t(2));
    QCOMPARE(compare->ExportPdf(Path("compare.pdf").toStdString()), std::string());
    QCOMPARE(Head(Path("compare.pdf"), 5), QByteArray("%PDF-"));
    const QString text = PdfText(Path("compare.pdf"));
    if (!text.isNull()) {
      QVERIFY2(text.contains(QStringLiteral("A: 直立")), qPrintable(text));
      QVERIFY2(text.contains(QStringLiteral("B: 前屈・持ち上げ")), qPrintable(text));
      QVERIFY2(Contains(text, "Fc =\\d\\.\\d{3}kN Fm =\\d\\.\\d{3}kN"), qPrintable(text));
      QVERIFY2(Contains(text, "限界値 Fc \\d\\.\\dkN"), qPrintable(text));
    }

    // With the working set as one side, an age of 0 leaves nothing to compare, so no pages are
    // made.
    compare->Choose(0, 1);
    W().Apply([](MainController& c) {
      c.OnFieldEdited(Field::Age, "0");
      c.OnFieldCommitted(Field::Age);
    });
    QVERIFY(compare->Pages(1000).empty());  // the working set cannot be calculated
  }
};

}  // namespace lumbatec

// The QApplication must exist before the test object creates any widget.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("LumbatecTest"));
  lumbatec::FeatureWindowsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "feature_windows_test.moc"
