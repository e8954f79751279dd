/*
 * Turns display lists into PNG files, A4 PDF files and printed pages, and picks the path and
 * filter of an export. Files are built in memory and written whole through SafeWrite. PDFs go
 * through PaintListPages as printing does, then PreferCodePoints adjusts their text with renamings
 * found font by font. Each writer returns a message, and ShowExportProblem shows any that is not
 * empty.
 */
#include "main_window/qt/chart_export.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <map>
#include <variant>

#include "presentation/qt/display_list_painter.h"
#include "presentation/qt/pdf_text_map.h"
#include "workbook/file_access.h"
#include "workbook/safe_write.h"

namespace lumbatec {
namespace {

// Dots per inch of the PDF writer, which sets the page's pixel size and, through logicalDpiX, the
// line width of PaintListPages.
constexpr int kPdfResolution = 600;

// The list's box scaled alike in x and y to fit the area, centred.
QRectF Fitted(const UserScale& scale, const QRectF& area) {
  // Example: a 200 by 100 list in a 400 by 400 area gives k = min(2, 4) = 2, a 400 by 200 box, and
  // 100 left free above and below.
  const double k = std::min(area.width() / scale.width, area.height() / scale.height);
  const QSizeF size(scale.width * k, scale.height * k);
  return {area.center() - QPointF(size.width() / 2, size.height() / 2), size};
}

std::string Replace(const std::string& path, const QByteArray& bytes) {
  return SafeWrite(PathFromUtf8(path), std::string_view(bytes.constData(), bytes.size())).Message();
}

// The renamings that make the PDF's text copy as the pages write it, font by font.
std::vector<CodePointRenaming> FindPagesRenamings(const std::vector<DisplayList>& pages,
                                                  const PaintOptions& options) {
  // Text is gathered per family so each font is searched once over all its text; items with no
  // family of their own count under the options' family.
  std::map<QString, QString> textOfFamily;
  for (const DisplayList& page : pages) {
    for (const Primitive& item : page.items) {
      const auto* t = std::get_if<TextItem>(&item);
      if (!t) continue;
      const QString family =
          t->fontFamily.empty() ? options.fontFamily : QString::fromStdString(t->fontFamily);
      textOfFamily[family] += QString::fromStdString(t->text);
    }
  }
  std::vector<CodePointRenaming> out;
  for (const auto& [family, text] : textOfFamily) {
    const std::vector<CodePointRenaming> found = FindRenamings(QRawFont::fromFont(QFont(family)), text);
    out.insert(out.end(), found.begin(), found.end());
  }
  return out;
}

}  // namespace

std::string WriteListPng(const DisplayList& list, const std::string& path, double pixelRatio) {
  // Rounded up so the image covers the whole scaled list: a list 300.2 wide at ratio 2 gives 601
  // pixels.
  QImage image(static_cast<int>(std::ceil(list.scale.width * pixelRatio)),
               static_cast<int>(std::ceil(list.scale.height * pixelRatio)), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The painter lives only in this block, so it has finished with the image before the image is
    // encoded.
    QPainter painter(&image);
    PaintOptions options;
    options.antialiasing = true;
    options.lineWidth = pixelRatio;
    PaintDisplayList(painter, list, QRectF(image.rect()), options);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) return "PNG画像を作成できませんでした。";
  return Replace(path, bytes);
}

std::string PaintListPages(const std::vector<DisplayList>& pages, QPagedPaintDevice& device) {
  if (pages.empty()) return "出力するページがありません。";
  const UserScale& first = pages.front().scale;
  // The first page alone sets the orientation, landscape when it is wider than high; later pages
  // are fitted into the same area.
  const QPageLayout layout(QPageSize(QPageSize::A4),
                           first.width > first.height ? QPageLayout::Landscape
                                                      : QPageLayout::Portrait,
                           QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
  if (!device.setPageLayout(layout)) return "用紙をA4に設定できませんでした。";
  QPainter painter;
  if (!painter.begin(&device)) return "印刷を始められませんでした。";
  const QRectF area(0, 0, device.width(), device.height());
  PaintOptions options;
  // A 0.15 mm line in device pixels, at least one: about 3.5 pixels at 600 dpi.
  options.lineWidth = std::max(1.0, device.logicalDpiX() * 0.15 / 25.4);
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i > 0 && !device.newPage()) return "次のページを始められませんでした。";
    PaintDisplayList(painter, pages[i], Fitted(pages[i].scale, area), options);
  }
  painter.end();
  return "";
}

std::string WriteListsPdf(const std::vector<DisplayList>& pages, const std::string& path) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setCreator(QStringLiteral("Lumbatec"));
    writer.setTitle(QStringLiteral("Lumbatec"));
    const std::string message = PaintListPages(pages, writer);
    if (!message.empty()) return message;
  }
  if (bytes.isEmpty()) return "PDFを作成できませんでした。";
  // Default PaintOptions, as PaintListPages paints with, so text without a family is looked up in
  // the same default family it was painted in.
  PreferCodePoints(bytes, FindPagesRenamings(pages, PaintOptions()));
  return Replace(path, bytes);
}

std::string PrintListPages(const std::vector<DisplayList>& pages, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("印刷"));
  // A cancelled dialog returns empty, as a print without a problem does.
  if (dialog.exec() != QDialog::Accepted) return "";
  return PaintListPages(pages, printer);
}

std::optional<ExportTarget> AskExportTarget(QWidget* parent, const QString& title,
                                            const QStringList& filters, const QString& proposed) {
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(filters);
  dialog.selectFile(proposed);
  // No target when cancelled or with no file chosen; a filter not found in the list gives index
  // -1, which FindExportTarget clamps to 0.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FindExportTarget(filters, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())),
                          dialog.selectedFiles().front());
}

ExportTarget FindExportTarget(const QStringList& filters, int selected, const QString& path) {
  // The suffix a filter such as "PNG 画像 (*.png)" stands for, with its dot.
  const auto suffixOf = [&filters](int i) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\\*(\\.[A-Za-z0-9]+)")).match(filters.value(i));
    return m.hasMatch() ? m.captured(1) : QString();
  };
  int filter = std::clamp(selected, 0, std::max(0, static_cast<int>(filters.size()) - 1));
  const QString typed = QFileInfo(path).suffix();
  // Without a suffix the chosen filter's is added: "report" with "PNG 画像 (*.png)" becomes
  // "report.png"; a filter with no suffix adds nothing.
  if (typed.isEmpty()) return ExportTarget{(path + suffixOf(filter)).toStdString(), filter};
  const auto matches = [&](int i) {
    return suffixOf(i).compare(QLatin1Char('.') + typed, Qt::CaseInsensitive) == 0;
  };
  // A typed suffix picks the first filter whose suffix matches it case-insensitively, e.g. "a.PDF"
  // with a PDF filter at 1 picks 1; with no match the chosen filter stays, and the path is left as
  // typed.
  if (!matches(filter)) {
    for (int i = 0; i < filters.size(); ++i) {
      if (matches(i)) {
        filter = i;
        break;
      }
    }
  }
  return ExportTarget{path.toStdString(), filter};
}

void ShowExportProblem(QWidget* parent, const std::string& message) {
  if (message.empty()) return;
  QMessageBox::warning(parent, QStringLiteral("Lumbatec"), QString::fromStdString(message));
}

}  // namespace lumbatec
