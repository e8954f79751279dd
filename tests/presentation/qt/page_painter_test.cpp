// Tests of playing the printed report onto a PDF file: pages, extractable Japanese text,
// visible hatching, the print font's metrics and the safe replacement of the file.
//
// LUMBATEC_PREVIEW_PDF=/some/file.pdf keeps a copy of the default posture's report there.
#include "presentation/qt/page_painter.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <variant>

#include "model/read_inputs.h"
#include "model/refresh_fm_lim.h"
#include "model/run_model.h"
#include "presentation/print_report.h"
#include "presentation/print_text.h"
#include "presentation/qt/pdf_text_map.h"

namespace lumbatec {
namespace {

// The default posture as the print command sees it: recalculated, then FmLim refreshed.
ModelState DefaultModel() {
  InputForm form;
  ModelState m;
  ReadInputs(form, m);
  RunModel(m);
  RefreshFmLim(form, m);
  return m;
}

RecordingMaker DefaultReport(const ModelState& m) {
  return [m](const TextMetrics& metrics) {
    return MakePrintRecording(m, CalcFigureDrawing(m), metrics,
                              ReportHeader{{2, 52, 2}, "直立で台車を押す", "sample.pdt", "2024/05/01"});
  };
}

// The report's PDF in a file, for the tools that read it.
PrintStatus WritePdf(const RecordingMaker& make, const QString& path) {
  const ReportPdf pdf = MakeReportPdf(make);
  QFile file(path);
  if (pdf.status.IsOk() && (!file.open(QIODevice::WriteOnly) || file.write(pdf.bytes) != pdf.bytes.size()))
    return PrintStatus::Failure("test file not written");
  return pdf.status;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

int PdfPageCount(const QByteArray& pdf) {
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
  int count = 0;
  for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++count;
  return count;
}

// Runs a poppler tool when it is installed; a null string when it is not.
QString Tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

std::string FirstLineStarting(const std::vector<PrintTextLine>& lines, const std::string& start) {
  for (const PrintTextLine& l : lines) {
    if (l.text.starts_with(start)) return l.text;
  }
  return {};
}

class PagePainterTest : public QObject {
  Q_OBJECT

 private slots:
  void printFontIsFixedPitchWithFullWidthJapanese() {
    QPdfWriter writer(QStringLiteral("/dev/null"));
    writer.setResolution(1440);
    QVERIFY(SetReportPageLayout(writer));
    const QtTextMetrics metrics(writer);
    QFont font(QString::fromLatin1(kPrintFontFamily));
    QCOMPARE(QFontInfo(font).family(), QString::fromLatin1(kPrintFontFamily));
    // 200 page units (10 point): an ASCII letter is half, a kanji a whole font size wide.
    QVERIFY(std::abs(metrics.Width("a", 200) - 100) < 1);
    QVERIFY(std::abs(metrics.Width("i", 200) - 100) < 1);
    QVERIFY(std::abs(metrics.Width("腰", 200) - 200) < 1);
    QVERIFY(std::abs(metrics.Width("　", 200) - 200) < 1);
    QVERIFY(metrics.Height(200) >= 200 && metrics.Height(200) < 300);
    QVERIFY(metrics.Height(240) > metrics.Height(200));
  }

  // The report's area (x, y from 0: 150 × 236 mm) has equal margins on the A4 sheet: 30 mm
  // left and right, 30.5 mm above and below, one device pixel per page unit at 1440 dpi.
  void centresTheReportOnTheA4Sheet() {
    QPdfWriter writer(QStringLiteral("/dev/null"));
    writer.setResolution(1440);
    QVERIFY(SetReportPageLayout(writer));
    const QRectF target = ReportTarget(writer);
    const QRect printable = writer.pageLayout().paintRectPixels(1440);
    QVERIFY(std::abs(target.width() / kPrintPageWindow.width - 1) < 1e-9);
    QVERIFY(std::abs(target.height() / kPrintPageWindow.height - 1) < 1e-9);
    // Page units to millimetres from the sheet's top-left corner: 1440 pixels to the inch.
    const double mmPerPx = 25.4 / 1440;
    auto mmX = [&](double x) {
      return (printable.left() + target.left() + x - kPrintPageWindow.left) * mmPerPx;
    };
    auto mmY = [&](double y) {
      return (printable.top() + target.top() + y - kPrintPageWindow.top) * mmPerPx;
    };
    const double right = kPrintPageWindow.left + kPrintPageWindow.width;
    const double bottom = kPrintPageWindow.top + kPrintPageWindow.height;
    QVERIFY2(std::abs(mmX(0) - 30) < 0.01, qPrintable(QString::number(mmX(0))));
    QVERIFY2(std::abs(210 - mmX(right) - 30) < 0.01, qPrintable(QString::number(mmX(right))));
    QVERIFY2(std::abs(mmY(0) - 30.5) < 0.01, qPrintable(QString::number(mmY(0))));
    QVERIFY2(std::abs(297 - mmY(bottom) - 30.5) < 0.01, qPrintable(QString::number(mmY(bottom))));
  }

  // Glyphs the font draws for two characters copy as the report's: the tilde, the space.
  void mapsSharedGlyphsToTheReportsCharacters() {
    QByteArray pdf(
        "stream\n/CIDInit /ProcSet findresource begin\nbegincmap\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n3 beginbfrange\n"
        "<0000> <0000> <0000>\n<0001> <0003> [<0072> <301C> <0009>]\n"
        "<0009> <000A> <3019>\n<301C> <301C> <301C>\nendbfrange\n"
        "1 beginbfchar\n<0009> <0009>\nendbfchar\nendcmap\nendstream\n"
        "<301C> outside the map\n");
    const qsizetype size = pdf.size();
    PreferReportCodePoints(pdf);
    QCOMPARE(pdf.size(), size);
    QVERIFY(pdf.contains("<0001> <0003> [<0072> <FF5E> <0020>]"));
    QVERIFY(pdf.contains("<0009> <000A> <3019>"));  // a run of glyphs: left alone
    QVERIFY(pdf.contains("<301C> <301C> <FF5E>"));  // the glyph number stays
    QVERIFY(pdf.contains("<0009> <0020>\nendbfchar"));
    QVERIFY(pdf.contains("<301C> outside the map"));
  }

  // The screen's CJK face draws "立" as the Kangxi radical U+2F74 and "・" as U+2027, both
  // lower code points: the text's own characters are preferred, unless it writes both.
  void findsTheWrittenCharactersOfSharedGlyphs() {
    const QRawFont noto = QRawFont::fromFont(QFont(QStringLiteral("Noto Sans CJK JP")));
    if (noto.familyName() != QStringLiteral("Noto Sans CJK JP")) QSKIP("no Noto Sans CJK JP");
    const auto has = [](const std::vector<CodePointRenaming>& found, char16_t named,
                        char16_t written) {
      return std::any_of(found.begin(), found.end(), [&](const CodePointRenaming& r) {
        return r.named == named && r.written == written;
      });
    };
    const std::vector<CodePointRenaming> found = FindRenamings(noto, QStringLiteral("直立・No.2"));
    QVERIFY(has(found, 0x2F74, 0x7ACB));
    QVERIFY(has(found, 0x2027, 0x30FB));
    QCOMPARE(found.size(), size_t(2));
    QVERIFY(FindRenamings(noto, QString::fromUtf8("立\u2F74")).empty());
    QVERIFY(FindRenamings(noto, QString()).empty());
  }

  void writesTheDefaultPostureAsAPdfWithSelectableText() {
    const ModelState m = DefaultModel();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    const PrintStatus status = WritePdf(DefaultReport(m), path);
    QVERIFY2(status.IsOk(), status.Message().c_str());
    const QByteArray pdf = ReadAll(path);
    QVERIFY(pdf.startsWith("%PDF"));
    QVERIFY(PdfPageCount(pdf) >= 2);
    const QString preview = qEnvironmentVariable("LUMBATEC_PREVIEW_PDF");
    if (!preview.isEmpty()) {
      QFile::remove(preview);
      QVERIFY(QFile::copy(path, preview));
    }

    const QString pdftotext = Tool("pdftotext");
    if (pdftotext.isEmpty()) QSKIP("pdftotext is not installed");
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                              QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(text.contains(QStringLiteral("roduvo＆rududovuv Lumbatec ver.2.52.2")),
             qPrintable(text.left(400)));
    const std::vector<PrintTextLine> lines = MakePrintText(m);
    for (const char* start : {"・腰部椎間板圧迫力Fc =", "・姿勢保持に必要なトータルの関節モーメント =",
                              "・[股関節－L5/S1]の鉛直方向に対する傾き Ra-40 ="}) {
      const std::string line = FirstLineStarting(lines, start);
      QVERIFY2(!line.empty(), start);
      QVERIFY2(text.contains(QString::fromStdString(line)), line.c_str());
    }
    QVERIFY(text.contains(QStringLiteral("腰部椎間板圧迫力と脊柱起立筋筋力")));
    QVERIFY(text.contains(QStringLiteral("パラメータ名：直立で台車を押す")));
    QVERIFY(text.contains(QStringLiteral("1 / ")));
    // "1～7" of the notes copies as written, with the full-width tilde.
    QVERIFY(text.contains(QStringLiteral("1～7")));
    QVERIFY(!text.contains(QChar(0x301C)));
  }

  // At 300 dpi a row through the middle of the Fc bar crosses several hatch lines.
  void hatchingShowsAsLinesOnThePage() {
    const QString pdftoppm = Tool("pdftoppm");
    if (pdftoppm.isEmpty()) QSKIP("pdftoppm is not installed");
    const ModelState m = DefaultModel();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QVERIFY(WritePdf(DefaultReport(m), path).IsOk());
    QProcess process;
    process.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"),
                             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                             QStringLiteral("1"), path, dir.filePath(QStringLiteral("page"))});
    QVERIFY(process.waitForFinished(60000));
    const QStringList pngs = QDir(dir.path()).entryList({QStringLiteral("page*.png")});
    QCOMPARE(pngs.size(), 1);
    const QImage image(dir.filePath(pngs.front()));
    QVERIFY(!image.isNull());
    // The Fc bar, the first hatched rectangle, as the PDF's own metrics placed it.
    QPdfWriter writer(QStringLiteral("/dev/null"));
    writer.setResolution(1440);
    QVERIFY(SetReportPageLayout(writer));
    const PageRecording recording = DefaultReport(m)(QtTextMetrics(writer));
    const PageRect* bar = nullptr;
    for (const PageOp& op : recording.ops) {
      const PageRect* r = std::get_if<PageRect>(&op);
      if (r != nullptr && r->fill == PageFill::CrossHatch) {
        bar = r;
        break;
      }
    }
    QVERIFY(bar != nullptr);
    // Page units to pixels: x = 0 lies 30 mm from the sheet's left edge, y = 0 30.5 mm from
    // its top; one unit is 1/1440 inch.
    const double pxPerMm = 300 / 25.4;
    const double pxPerUnit = 300.0 / 1440;
    auto px = [&](double units, double originMm) { return originMm * pxPerMm + units * pxPerUnit; };
    const int y = qRound(px((bar->corner1.y + bar->corner2.y) / 2, 30.5));
    const int x0 = qRound(px(bar->corner1.x, 30)) + 4;
    const int x1 = qRound(px(bar->corner2.x, 30)) - 4;
    QVERIFY(x1 - x0 > 100);
    int runs = 0;
    int light = 0;
    bool inRun = false;
    for (int x = x0; x < x1; ++x) {
      const bool dark = image.pixelColor(x, y).lightness() < 160;
      if (dark && !inRun) ++runs;
      if (!dark) ++light;
      inRun = dark;
    }
    // About two crossings per 60 units along the bar; the paper shows between them.
    QVERIFY2(runs > (x1 - x0) / (60 * pxPerUnit), qPrintable(QString::number(runs)));
    QVERIFY(light > (x1 - x0) / 3);
  }
};

}  // namespace
}  // namespace lumbatec

QTEST_MAIN(lumbatec::PagePainterTest)
#include "page_painter_test.moc"
