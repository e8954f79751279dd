// The printed report: the working set is calculated as the window shows it, then laid out
// for the printer or a PDF file.
#include <ctime>

#include "presentation/print_report.h"
#include "main_window/main_controller.h"
#include "main_window/path_text.h"
#include "workbook/pdf_file.h"
#include "main_window/report_header.h"

namespace lumbatec {

bool MainController::PrepareReport() {
  // Invalid inputs print nothing; the window shows their state as after any change.
  if (!RecalculateFromInputs()) return false;
  return RefreshFmLimAndPresent();
}

ReportMaker MainController::MakeReportMaker() const {
  const ModelState model = s_.model;
  const ReportHeader header = ReportHeaderOf(s_, std::time(nullptr));
  return [model, header](const TextMetrics& metrics) {
    return MakePrintRecording(model, CalcFigureDrawing(model), metrics, header);
  };
}

void MainController::OnPrint() {
  if (!s_.UiReady || !PrepareReport()) return;
  const std::string failure = view_.PrintReport(MakeReportMaker());
  if (!failure.empty()) view_.ShowMessage({"印刷", failure, MessageIcon::Warning});
  RecalculateFromInputs();
}

void MainController::OnExportPdf() {
  if (!s_.UiReady || !PrepareReport()) return;
  std::string proposed = s_.filePath;
  if (AsciiLower(proposed).ends_with(".pdt")) proposed.replace(proposed.size() - 4, 4, ".pdf");
  const std::optional<std::string> chosen =
      view_.AskSavePath({"PDF出力", proposed, "PDFファイル (*.pdf)|*.pdf", s_.folder});
  if (chosen && !chosen->empty()) {
    std::string path = *chosen;
    path = WithPdfExtension(path);
    const bool write =
        !FileExists(path) ||
        view_.AskYesNo({kProgramName, "指定されたファイルは既に存在します.\r\n上書きしてよろしいですか",
                        true, MessageIcon::Question});
    if (write) {
      const std::string failure = view_.WriteReportPdf(MakeReportMaker(), path);
      if (!failure.empty()) view_.ShowMessage({"PDF出力", failure, MessageIcon::Warning});
    }
  }
  RecalculateFromInputs();
}

}  // namespace lumbatec
