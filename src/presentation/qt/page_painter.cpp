#include "presentation/qt/page_painter.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "presentation/qt/display_list_painter.h"
#include "presentation/qt/pdf_text_map.h"

namespace lumbatec {
namespace {

// A4 is 210 × 297 mm. The page window (170 × 256 mm) has its corner at 10 mm, 10.5 mm, so
// that its origin lies at 30 mm, 30.5 mm and the report's area (150 × 236 mm from the origin)
// has equal margins on every side.
const QMarginsF kReportMarginsMm{10, 10.5, 10, 10.5};
const QPointF kWindowCornerMm{10, 10.5};

constexpr double kLineWidthMm = 0.15;  // every line, hatching included
// Page units along x between parallel hatch lines: about 1 mm, an open cross-hatch that
// reads as hatching on paper (a device's own 8-pixel pattern is a grey tint at 600 dpi).
constexpr double kHatchPeriod = 60;

constexpr int kPdfResolution = 1440;  // dots per inch: one device pixel per page unit

PaintOptions PageOptions(const QPaintDevice& device) {
  PaintOptions options;
  options.fontFamily = QString::fromLatin1(kPrintFontFamily);
  options.lineWidth = std::max(1.0, device.logicalDpiX() * kLineWidthMm / 25.4);
  options.antialiasing = false;
  return options;
}

}  // namespace

bool SetReportPageLayout(QPagedPaintDevice& device) {
  const QPageLayout report(QPageSize(QPageSize::A4), QPageLayout::Portrait, kReportMarginsMm,
                           QPageLayout::Millimeter);
  if (device.setPageLayout(report)) return true;
  QPageLayout own = device.pageLayout();
  own.setPageSize(QPageSize(QPageSize::A4));
  own.setOrientation(QPageLayout::Portrait);
  return device.setPageLayout(own);
}

// In device pixels at the device's resolution: the printable area's corner as the layout
// places it (the layout rounds margins to points), and page units as twips.
QRectF ReportTarget(const QPagedPaintDevice& device, const UserScale& window) {
  const int dpiX = device.logicalDpiX();
  const int dpiY = device.logicalDpiY();
  const QPageLayout layout = device.pageLayout();
  const double left = kWindowCornerMm.x() / 25.4 * dpiX - layout.paintRectPixels(dpiX).left();
  const double top = kWindowCornerMm.y() / 25.4 * dpiY - layout.paintRectPixels(dpiY).top();
  return QRectF(left, top, window.width / 1440 * dpiX, window.height / 1440 * dpiY);
}

QtTextMetrics::QtTextMetrics(const QPaintDevice& device, const QString& family)
    : device_(device), family_(family), pixelsPerUnit_(device.logicalDpiY() / 1440.0) {}

// The same pixel size the painter gives a text of this size on this device.
QFont QtTextMetrics::FontOf(double fontSize) const {
  QFont font(family_);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit_))));
  return font;
}

double QtTextMetrics::Width(std::string_view text, double fontSize) const {
  const QFontMetricsF metrics(FontOf(fontSize), &device_);
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return metrics.horizontalAdvance(s) / pixelsPerUnit_;
}

double QtTextMetrics::Height(double fontSize) const {
  return QFontMetricsF(FontOf(fontSize), &device_).height() / pixelsPerUnit_;
}

PrintStatus PlayRecording(const PageRecording& recording, QPagedPaintDevice& device) {
  if (!SetReportPageLayout(device)) {
    return PrintStatus::Failure("用紙をA4縦に設定できませんでした。");
  }
  const std::vector<DisplayList> pages = MakePageLists(recording, kHatchPeriod);
  QPainter painter;
  if (!painter.begin(&device)) return PrintStatus::Failure("印刷を開始できませんでした。");
  const QRectF target = ReportTarget(device, recording.window);
  const PaintOptions options = PageOptions(device);
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i > 0 && !device.newPage()) {
      painter.end();
      return PrintStatus::Failure("次のページに進めなかったため、印刷を中止しました。");
    }
    PaintDisplayList(painter, pages[i], target, options);
  }
  if (!painter.end()) return PrintStatus::Failure("印刷を終了できませんでした。");
  return PrintStatus::Ok();
}

PrintStatus PrintRecordingTo(QPagedPaintDevice& device, const RecordingMaker& make) {
  if (!SetReportPageLayout(device)) {
    return PrintStatus::Failure("用紙をA4縦に設定できませんでした。");
  }
  const QtTextMetrics metrics(device);
  return PlayRecording(make(metrics), device);
}

ReportPdf MakeReportPdf(const RecordingMaker& make) {
  ReportPdf pdf;
  {
    QBuffer buffer(&pdf.bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setCreator(QStringLiteral("Lumbatec"));
    writer.setTitle(QStringLiteral("Lumbatec"));
    pdf.status = PrintRecordingTo(writer, make);
  }
  if (!pdf.status.IsOk()) {
    pdf.bytes.clear();
  } else if (pdf.bytes.isEmpty()) {
    pdf.status = PrintStatus::Failure("PDFを作成できませんでした。");
  }
  PreferReportCodePoints(pdf.bytes);
  return pdf;
}

}  // namespace lumbatec
