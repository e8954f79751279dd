// Playing a page recording of the printed report onto a printer or a PDF file: A4 portrait,
// the page window mapped onto the printable area, texts in the fixed-pitch print font, and
// the text metrics the layout measures with on that device.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QPagedPaintDevice>
#include <QRectF>
#include <QString>

#include <functional>
#include <string>
#include <string_view>

#include "presentation/page_recording.h"

namespace lumbatec {

// The fixed-pitch Japanese face of the report, metric-compatible with "ＭＳ ゴシック".
inline constexpr char kPrintFontFamily[] = "IPAGothic";

// Success, or the Japanese message of a failure.
class PrintStatus {
 public:
  static PrintStatus Ok() { return PrintStatus(); }
  static PrintStatus Failure(std::string message) {
    PrintStatus status;
    status.message_ = std::move(message);
    return status;
  }
  bool IsOk() const { return message_.empty(); }
  const std::string& Message() const { return message_; }

 private:
  PrintStatus() = default;
  std::string message_;
};

// Sets A4 portrait with margins of 10 mm, room for the page window where ReportTarget puts
// it. When the device refuses those margins, A4 portrait with its own margins; false when it
// refuses even that.
bool SetReportPageLayout(QPagedPaintDevice& device);

// Where the page window lies on the device, in device pixels from the top-left corner of
// the printable area, one page unit to a twip: its top-left corner 10 mm right of and 10.5 mm
// below the sheet's, so that the report's own area (x and y from 0 on, 150 × 236 mm, the
// window without its 20 mm offset) lies in the middle of the A4 sheet whatever the
// printer's margins.
QRectF ReportTarget(const QPagedPaintDevice& device, const UserScale& window = kPrintPageWindow);

// The print font's metrics on a device, in page units (twips): fonts are sized in device
// pixels as the painter sets them, so the layout measures what the page will show.
class QtTextMetrics : public TextMetrics {
 public:
  explicit QtTextMetrics(const QPaintDevice& device,
                         const QString& family = QString::fromLatin1(kPrintFontFamily));
  double Width(std::string_view text, double fontSize) const override;
  double Height(double fontSize) const override;

 private:
  QFont FontOf(double fontSize) const;

  const QPaintDevice& device_;
  QString family_;
  double pixelsPerUnit_;
};

// Sets the report's page layout and paints every page of the recording onto the device,
// starting a new page at each page break and ending the document. The layout must have been
// made with QtTextMetrics of the same device after SetReportPageLayout.
PrintStatus PlayRecording(const PageRecording& recording, QPagedPaintDevice& device);

// Makes a recording with the metrics it is given (MakePrintRecording with its model).
using RecordingMaker = std::function<PageRecording(const TextMetrics&)>;

// The whole print on one device: page layout, metrics of that device, the recording, play.
PrintStatus PrintRecordingTo(QPagedPaintDevice& device, const RecordingMaker& make);

// The report as an A4 PDF document with selectable text, which copies as the report's own
// characters ("～", not "〜"). The caller writes the bytes to a file.
struct ReportPdf {
  QByteArray bytes;  // empty on failure
  PrintStatus status = PrintStatus::Ok();
};
ReportPdf MakeReportPdf(const RecordingMaker& make);

}  // namespace lumbatec
