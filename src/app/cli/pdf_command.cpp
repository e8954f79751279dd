#include "app/cli/pdf_command.h"

#include <QGuiApplication>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <sstream>

#include "app/cli/cli_args.h"
#include "app/cli/cli_message.h"
#include "app/cli/workbook_commands.h"
#include "presentation/print_report.h"
#include "presentation/qt/page_painter.h"
#include "workbook/file_access.h"
#include "workbook/pdf_file.h"
#include "main_window/main_state.h"
#include "main_window/report_header.h"

namespace lumbatec {

const char* const kPdfHelp =
    "使い方: lumbatec-cli pdf FILE.pdt [--set N | --name NAME] -o OUT.pdf\n"
    "                        [--anthropometry 1|2] [--criterion 1|2|3]\n"
    "\n"
    "印刷と同じ報告書 (1 ページ目に姿勢図とグラフ、2 ページ目から計算結果の文章) を\n"
    "A4 の PDF ファイルに書き出します。セットはファイルを開いたときと同じ手順で表示・\n"
    "計算します。OUT が .pdf で終わらないときは .pdf を付けます。既存の PDF ファイルは\n"
    "バックアップ (OUT.pdf.bak) を残して置き換えます。PDF でないファイルは置き換えません。\n"
    "終了状態: 0 完了、1 ファイルやセットが見つからない・書き込めない、2 入力値エラー、\n"
    "          64 引数の誤り。\n";

namespace {

// Qt's own notes at start-up (such as a missing XDG_RUNTIME_DIR) are no business of the
// command's user; its failures are shown as the command's messages.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtCriticalMsg && type != QtFatalMsg) return;
  std::ostringstream message;
  WriteCliMessage(message, "pdf", text.toStdString());
  std::fputs(message.str().c_str(), stderr);
}

// Fonts and text layout need a GUI application. The command shows no window, so it never
// needs the display: the offscreen one, unless the user chose another (a display that is
// set but cannot be reached would stop the program).
void EnsureGuiApplication() {
  if (QGuiApplication::instance()) return;
  qInstallMessageHandler(KeepQtQuiet);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "lumbatec-cli";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

}  // namespace

int RunPdfCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (IsHelp(args)) {
    out << kPdfHelp;
    return kExitDone;
  }
  const WorkbookArgs a = ParseWorkbookArgs(args, true);
  std::string usage = a.usageError;
  if (usage.empty() && a.output.empty()) usage = "出力する PDF ファイルを -o で指定してください";
  if (usage.empty() && a.cp932) usage = "--encoding は pdf には使えません";
  if (!usage.empty()) {
    return CliUsageError(err, "pdf", usage);
  }
  // A folder given as the output is no name to put ".pdf" after.
  std::error_code error;
  if (std::filesystem::is_directory(PathFromUtf8(a.output), error)) {
    err << "lumbatec-cli pdf: " << WhyNotAFile(PathFromUtf8(a.output)).value_or("") << "\n";
    return kExitFailed;
  }
  EnsureGuiApplication();
  return RunOnShownSet(a, "pdf", err, [&](const MainState& s) {
    const ModelState& model = s.model;
    const ReportHeader header = ReportHeaderOf(s, std::time(nullptr));
    const ReportPdf pdf = MakeReportPdf([&](const TextMetrics& metrics) {
      return MakePrintRecording(model, CalcFigureDrawing(model), metrics, header);
    });
    const Status written =
        pdf.status.IsOk()
            ? WritePdfFile(PathFromUtf8(WithPdfExtension(a.output)),
                           std::string_view(pdf.bytes.constData(), static_cast<size_t>(pdf.bytes.size())))
            : Status::Failure(pdf.status.Message());
    if (!written.IsOk()) {
      err << "lumbatec-cli pdf: " << written.Message() << "\n";
      return kExitFailed;
    }
    return kExitDone;
  });
}

}  // namespace lumbatec
