/*
 * Runs the export subcommand. The shared workbook arguments are parsed with set choice allowed
 * only so that it can be refused, and the whole file is read. Outcomes from CalcSetOutcomes under
 * the given settings are merged into the stored sets by WithOutcomeResults, and the resulting
 * table is written as CSV.
 */
#include "app/cli/export_command.h"

#include <ostream>

#include "app/cli/cli_args.h"
#include "app/cli/cli_message.h"
#include "app/cli/workbook_commands.h"
#include "main_window/set_outcomes.h"
#include "workbook/csv_export.h"
#include "workbook/file_access.h"
#include "workbook/parameter_file.h"

namespace lumbatec {

const char* const kExportHelp =
    "使い方: lumbatec-cli export FILE.pdt -o OUT.csv [--encoding utf-8|cp932]\n"
    "                           [--anthropometry 1|2] [--criterion 1|2|3]\n"
    "\n"
    "パラメータファイルの全セットを、入力値・ランドマーク・59 個の計算結果の表として\n"
    "CSV に書き出します。1 行目はパラメータファイルの英語の列名、数値の小数点は常に\n"
    "ピリオド、行末は CR LF です。空欄の入力値は空のセルになります。\n"
    "計算結果を保存していないセットは、表示したときと同じ手順で計算した値を書きます\n"
    "(パラメータファイルは変更しません)。\n"
    "\n"
    "オプション:\n"
    "  -o OUT.csv           書き出す CSV ファイル (既存のファイルは .bak に残します)\n"
    "  --encoding utf-8     UTF-8 (BOM 付き、既定)\n"
    "  --encoding cp932     Shift-JIS (コードページ 932)\n"
    "  --anthropometry 1|2  計算するセットの身体寸法の推定方法 (既定 2)\n"
    "  --criterion 1|2|3    計算するセットの圧迫力の許容基準 (既定 1)\n"
    "\n"
    "終了状態: 0 完了、1 読み書きの失敗、64 引数の誤り。\n";

int RunExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (IsHelp(args)) {
    out << kExportHelp;
    return kExitDone;
  }
  WorkbookArgs a = ParseWorkbookArgs(args, true);
  // Each check runs only when no error came before, so a bad argument is reported ahead of a
  // missing -o.
  if (a.usageError.empty() && (a.set || a.name)) a.usageError = "export は全セットを書き出します";
  if (a.usageError.empty() && a.output.empty()) a.usageError = "-o で CSV ファイルを指定してください";
  if (!a.usageError.empty()) {
    return CliUsageError(err, "export", a.usageError);
  }
  // An empty workbook is a table of no rows.
  const std::optional<ParameterFileContents> read =
      ReadWorkbookSets(a.path, "export", err, EmptyWorkbook::Allowed);
  // A read failure returns status 1; any message is left to ReadWorkbookSets, which receives err.
  if (!read) return kExitFailed;
  const ParameterList& list = read->list;
  const EvaluationSettings settings{a.anthropometryMethod, a.compressionCriterion};
  const std::vector<StoredSet> sets = WithOutcomeResults(list, CalcSetOutcomes(list, settings));
  // Without the cp932 flag the CSV is UTF-8 with a byte order mark, the default the help names.
  const CsvEncoding encoding = a.cp932 ? CsvEncoding::Cp932 : CsvEncoding::Utf8Bom;
  const Status written = WriteCsvFile(PathFromUtf8(a.output), sets, encoding);
  if (!written.IsOk()) {
    err << "lumbatec-cli export: " << written.Message() << "\n";
    return kExitFailed;
  }
  return kExitDone;
}

}  // namespace lumbatec
