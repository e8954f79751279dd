// The printed report from the main window: the printer dialog and the PDF file.
#include <QPrintDialog>
#include <QPrinter>

#include "presentation/qt/page_painter.h"
#include "workbook/file_access.h"
#include "workbook/pdf_file.h"
#include "main_window/qt/main_window.h"

namespace lumbatec {

// Returns an empty string when the print dialog is not accepted, and nothing is printed. Otherwise
// it returns the message of PrintRecordingTo's status.
std::string MainWindow::PrintReport(const ReportMaker& maker) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, DialogParent());
  dialog.setWindowTitle(QStringLiteral("印刷"));
  if (ExecDialog(dialog) != QDialog::Accepted) return {};
  return PrintRecordingTo(printer, maker).Message();
}

// The PDF is built in memory first; if that fails, its message is returned and no file is written.
// The bytes go to WritePdfFile as a view, without a copy of their own.
std::string MainWindow::WriteReportPdf(const ReportMaker& maker, const std::string& path) {
  const ReportPdf pdf = MakeReportPdf(maker);
  if (!pdf.status.IsOk()) return pdf.status.Message();
  return WritePdfFile(PathFromUtf8(path), std::string_view(pdf.bytes.constData(),
                                                           static_cast<size_t>(pdf.bytes.size())))
      .Message();
}

}  // namespace lumbatec
