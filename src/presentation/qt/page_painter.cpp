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
#include <fstream>
#include <system_error>
#include <vector>

#include "presentation/qt/display_list_painter.h"
#include "presentation/qt/pdf_text_map.h"

namespace fs = std::filesystem;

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

// std::filesystem::path::u8string gives std::u8string in C++20.
std::string Utf8(const fs::path& path) {
  const std::u8string s = path.u8string();
  return std::string(s.begin(), s.end());
}

bool WriteWholeFile(const fs::path& path, const QByteArray& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.constData(), bytes.size());
  out.flush();
  return static_cast<bool>(out);
}

fs::path Sibling(const fs::path& path, const char* extension) {
  fs::path sibling = path;
  sibling += extension;
  return sibling;
}

bool IsNonFile(const fs::path& path) {
  std::error_code ignored;
  const fs::file_status status = fs::status(path, ignored);
  return fs::exists(status) && !fs::is_regular_file(status);
}

// Temporary file first, then the old file becomes the backup, then the new one takes its
// place; on failure the old file is put back.
PrintStatus ReplaceFile(const fs::path& path, const QByteArray& bytes) {
  const std::string quoted = "「" + Utf8(path) + "」";
  const std::string advice =
      "保存先のフォルダーがあるか、書き込みの権限と空き容量を確かめてください。";
  const fs::path temporary = Sibling(path, ".tmp");
  const fs::path backup = Sibling(path, ".bak");
  if (IsNonFile(path)) {
    return PrintStatus::Failure(quoted + "はファイルではないため、保存できませんでした。");
  }
  std::error_code error;
  if (IsNonFile(temporary) || IsNonFile(backup)) {
    return PrintStatus::Failure(quoted + "の一時ファイルかバックアップの名前がファイルでない" +
                                "もので使われているため、保存できませんでした。");
  }
  fs::remove(temporary, error);
  if (!WriteWholeFile(temporary, bytes)) {
    fs::remove(temporary, error);
    return PrintStatus::Failure(quoted + "に書き込めませんでした。" + advice);
  }
  const bool hadFile = fs::exists(path, error);
  if (hadFile) {
    fs::rename(path, backup, error);
    if (error) {
      fs::remove(temporary, error);
      return PrintStatus::Failure(quoted + "をバックアップに切り替えられませんでした。" + advice);
    }
  }
  fs::rename(temporary, path, error);
  if (error) {
    std::error_code ignored;
    if (hadFile) fs::rename(backup, path, ignored);
    fs::remove(temporary, ignored);
    return PrintStatus::Failure(quoted + "を保存できませんでした。" + advice);
  }
  return PrintStatus::Ok();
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

PrintStatus WriteReportPdf(const RecordingMaker& make, const fs::path& path) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setCreator(QStringLiteral("Lumbatec"));
    writer.setTitle(QStringLiteral("Lumbatec"));
    const PrintStatus status = PrintRecordingTo(writer, make);
    if (!status.IsOk()) return status;
  }
  if (bytes.isEmpty()) return PrintStatus::Failure("PDFを作成できませんでした。");
  PreferReportCodePoints(bytes);
  return ReplaceFile(path, bytes);
}

}  // namespace lumbatec
