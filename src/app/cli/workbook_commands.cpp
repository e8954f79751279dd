/*
 * Runs the report and recalc subcommands and the file form of evaluate on parameter files. Reading
 * goes through ReadList and ReadWorkbookSets, which write the reason for any failure to err.
 * Report and recalc load the list into a Workbench, a MainController driven through a
 * HeadlessView. That controller then shows and recalculates the sets by the same steps the window
 * uses. RecalculateFile holds the workbook lock from the read to the write. It counts the run as
 * failed when the controller raised any message or left the list modified.
 */
#include "app/cli/workbook_commands.h"

#include <functional>
#include <ostream>

#include "app/cli/cli_args.h"
#include "app/cli/cli_message.h"
#include "app/cli/evaluate_command.h"
#include "app/cli/headless_view.h"
#include "app/cli/model_json.h"
#include "model/number_text.h"
#include "model/read_inputs.h"
#include "model/refresh_fm_lim.h"
#include "presentation/result_text.h"
#include "workbook/file_access.h"
#include "main_window/main_controller.h"
#include "workbook/parameter_file.h"
#include "workbook/text_codec.h"
#include "workbook/workbook_lock.h"

namespace lumbatec {

const char* const kReportHelp =
    "使い方: lumbatec-cli report FILE.pdt [--set N | --name NAME] [--encoding utf-8|cp932]\n"
    "                           [--anthropometry 1|2] [--criterion 1|2|3]\n"
    "\n"
    "パラメータファイルを開いたときと同じ手順でセットを表示し、その計算結果の文章を\n"
    "出力します (行末は CR LF)。既定はセット 1、文字コードは UTF-8 です。\n"
    "終了状態: 0 完了、1 ファイルやセットが見つからない、2 入力値エラー、64 引数の誤り。\n";

const char* const kRecalcHelp =
    "使い方: lumbatec-cli recalc FILE.pdt [--anthropometry 1|2] [--criterion 1|2|3]\n"
    "\n"
    "全パラメータ再計算: すべてのセットを順に計算して結果を保存し、計算値を含めて\n"
    "ファイルを書き直します (一時ファイル .tmp とバックアップ .bak を経由)。\n"
    "入力値エラーのセットは以前の計算結果のままです。\n"
    "読み込みから書き込みまでファイルをロックします (FILE.lock)。ほかのプログラムが\n"
    "書き込み中なら 10 秒まで待ちます。読み込んだ後にファイルが変わったとき、読み取り\n"
    "専用のとき、2000 件を超えるセットがあるとき、セットの多い一時ファイルが残って\n"
    "いるときは書き込みません。\n"
    "終了状態: 0 完了、1 読み書きの失敗・書き込まなかった、64 引数の誤り。\n";

namespace {

// The path is checked with WhyNotAFile before parsing, so a missing path or one that is not a file
// is reported with that reason.
Result<ParameterFileContents> ReadList(const std::string& path) {
  if (const std::optional<std::string> why = WhyNotAFile(PathFromUtf8(path)))
    return Result<ParameterFileContents>::Failure(*why);
  return ReadParameterFileAt(PathFromUtf8(path));
}

std::string NoSets(const std::string& path) { return "「" + path + "」にはセットがありません。"; }

std::string MoreSetsNotRead(const std::string& path) {
  return "「" + path + "」には" + kMoreSetsThanRead + "。";
}

}  // namespace

// The option lambda returns an empty string when it accepts an option and value, and otherwise
// returns the message. ParseWorkbookSelection is given that lambda. -o and --encoding are accepted
// only when allowSelection is true.
WorkbookArgs ParseWorkbookArgs(const std::vector<std::string>& args, bool allowSelection) {
  WorkbookArgs a;
  const auto option = [&](const std::string& arg, const std::string& value) -> std::string {
    const std::optional<double> number = ParseNumber(value);
    if (allowSelection && (arg == "-o" || arg == "--output")) {
      a.output = value;
    } else if (allowSelection && arg == "--encoding") {
      // Any value other than "cp932" leaves cp932 false. The next check then lets only "utf-8"
      // through.
      a.cp932 = value == "cp932";
      if (value != "utf-8" && !a.cp932) return "--encoding は utf-8 か cp932 です";
    } else if (arg == "--anthropometry" && number && (*number == 1 || *number == 2)) {
      a.anthropometryMethod = static_cast<int>(*number);
    } else if (arg == "--criterion" && number && *number >= 1 && *number <= 3 &&
               *number == static_cast<int>(*number)) {
      a.compressionCriterion = static_cast<int>(*number);
    } else {
      return "不明なオプションか値です: " + arg + " " + value;
    }
    return "";
  };
  ParseWorkbookSelection(args, allowSelection, option, a);
  return a;
}

namespace {

// A controller holding the workbook as the main window holds it right after opening.
struct Workbench {
  // The members are built in order. The view must exist before the controller that is given it,
  // and s binds to the controller's state only after the controller exists.
  HeadlessView view;
  MainController controller{view};
  MainState& s = controller.MutableState();

  // Settings start from the defaults plus the command's anthropometry and criterion. The file's
  // own AddPosition and SaveResults override them when the file has options. current = 1 makes the
  // first set the shown one, as on opening.
  Workbench(const std::string& path, ParameterFileContents contents, int anthropometry,
            int criterion) {
    Settings settings = DefaultSettings("");
    settings.AnthropometryMethod = anthropometry;
    settings.CompressionCriterion = criterion;
    settings.SavePolicy = 2;
    if (contents.options) {
      settings.AddPosition = contents.options->AddPosition;
      settings.SaveResults = contents.options->SaveResults;
    }
    controller.ApplySettings(settings);
    s.filePath = path;
    s.disk.stamp = contents.stamp;
    s.list = std::move(contents.list);
    s.list.current = 1;
    s.UiReady = true;
  }
  // Writes every message the controller sent to the headless view as "title: text" lines on err.
  void PrintMessages(const char* command, std::ostream& err) const {
    for (const MessageRequest& m : view.messages) WriteCliMessage(err, command, m.title + ": " + m.text);
  }
};

}  // namespace

// The single form and model are reused for every set, so each set is evaluated on top of the state
// the previous one left. An invalid set gets an error object and sets the status to
// kExitInvalidInput, but the later sets are still printed.
int RunEvaluateFile(const std::string& path, const EvaluateOptions& options, std::ostream& out,
                    std::ostream& err) {
  const std::optional<ParameterFileContents> read = ReadWorkbookSets(path, "evaluate", err);
  if (!read) return kExitFailed;
  InputForm form;
  form.cmbJG.index = options.compressionCriterion - 1;
  ModelState m;
  m.AnthropometryMethod = options.anthropometryMethod;
  int status = kExitDone;
  for (const StoredSet& set : read->list.sets) {
    const InputCheck check = EvaluateShownSet(set.Numbers, options.fmLim, form, m);
    if (check.Valid()) {
      out << MakeEvaluationJson(m) << "\n";
    } else {
      out << MakeInputErrorJson(check) << "\n";
      status = kExitInvalidInput;
    }
  }
  return status;
}

int RunOnShownSet(const WorkbookArgs& a, const char* command, std::ostream& err,
                  const std::function<int(const MainState&)>& body) {
  std::optional<ParameterFileContents> read = ReadWorkbookSets(a.path, command, err);
  if (!read) return kExitFailed;
  const ParameterList& list = read->list;
  // --name overrides --set, and the first set with that name wins. For example, --name A with sets
  // B, A, A gives position 2. An unmatched name leaves 0, which fails the range check below.
  int position = a.set.value_or(1);
  if (a.name) {
    position = 0;
    for (int i = 0; i < list.Count() && position == 0; ++i) {
      if (list.sets[i].Name == *a.name) position = i + 1;
    }
  }
  if (position < 1 || position > list.Count()) {
    err << "lumbatec-cli " << command << ": 指定されたセットがありません\n";
    return kExitFailed;
  }

  // As the window does: the first set is shown on opening, then the chosen one.
  Workbench w(a.path, std::move(*read), a.anthropometryMethod, a.compressionCriterion);
  // ShowSet shows set 1 as opening does. OnNameChosen takes a zero-based index, hence position -
  // 1.
  w.controller.ShowSet();
  if (position != 1) w.controller.OnNameChosen(position - 1);
  // An empty report text is taken to mean the shown inputs were invalid. ReadInputs runs again
  // only to obtain the message and tag for err.
  if (w.s.results.txtRst.empty()) {
    const InputCheck check = ReadInputs(w.s.form, w.s.model);
    err << "lumbatec-cli " << command << ": " << check.message << " (" << check.tag << ")\n";
    return kExitInvalidInput;
  }
  return body(w.s);
}

int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (IsHelp(args)) {
    out << kReportHelp;
    return kExitDone;
  }
  const WorkbookArgs a = ParseWorkbookArgs(args, true);
  if (!a.usageError.empty()) return CliUsageError(err, "report", a.usageError);
  // Report always writes to standard output, so an -o value is refused rather than ignored.
  if (!a.output.empty()) return CliUsageError(err, "report", "report は標準出力に書きます");
  return RunOnShownSet(a, "report", err, [&](const MainState& s) {
    if (!a.cp932) {
      out << s.results.txtRst;
      return kExitDone;
    }
    // When the text cannot be encoded as cp932, nothing goes to out and the command exits with
    // kExitFailed.
    const Result<std::string> encoded = EncodeCp932(s.results.txtRst);
    if (!encoded.IsOk()) {
      err << "lumbatec-cli report: " << encoded.Message() << "\n";
      return kExitFailed;
    }
    out << encoded.Value();
    return kExitDone;
  });
}

int RunRecalcCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (IsHelp(args)) {
    out << kRecalcHelp;
    return kExitDone;
  }
  // With allowSelection false, -o and --encoding are reported as unknown options. The no-op hook
  // and the standard lock wait are what the real command uses.
  const WorkbookArgs a = ParseWorkbookArgs(args, false);
  if (!a.usageError.empty()) return CliUsageError(err, "recalc", a.usageError);
  return RecalculateFile(a, err, [] {}, kRecalcLockWait);
}

std::optional<ParameterFileContents> ReadWorkbookSets(const std::string& path,
                                                      const char* command, std::ostream& err,
                                                      EmptyWorkbook empty) {
  Result<ParameterFileContents> read = ReadList(path);
  if (!read.IsOk()) {
    err << "lumbatec-cli " << command << ": " << read.Message() << "\n";
    return std::nullopt;
  }
  // An empty workbook is an error only under EmptyWorkbook::Fails. Sets beyond those read only
  // produce a warning here, and the contents are still returned.
  if (read.Value().list.Count() == 0 && empty == EmptyWorkbook::Fails) {
    err << "lumbatec-cli " << command << ": " << NoSets(path) << "\n";
    return std::nullopt;
  }
  if (read.Value().moreSets)
    err << "lumbatec-cli " << command << ": " << MoreSetsNotRead(path) << "\n";
  return std::move(read.Value());
}

std::string MoreSetsNotWritten(const std::string& path) {
  return MoreSetsNotRead(path) + "書き込むとそれらが失われるため、ファイルは書き込まれていません。";
}

// The order matters. The not-a-file and read-only checks run before the lock is taken. The file is
// read only under the lock. An empty file, or one with unread sets, is refused before any writing,
// because writing it would drop those sets.
int RecalculateFile(const WorkbookArgs& a, std::ostream& err,
                    const std::function<void()>& betweenReadAndWrite,
                    std::chrono::milliseconds lockWait) {
  const auto fail = [&](const std::string& message) {
    err << "lumbatec-cli recalc: " << message << "\n";
    return kExitFailed;
  };
  if (const std::optional<std::string> why = WhyNotAFile(PathFromUtf8(a.path))) return fail(*why);
  if (const std::optional<std::string> why = WhyReadOnly(PathFromUtf8(a.path))) {
    return fail("「" + a.path + "」は読み取り専用です（" + *why +
                "）。ファイルは書き込まれていません。");
  }
  // From the read to the write, no other program writes the file.
  const Result<WorkbookLock> lock = WorkbookLock::Take(PathFromUtf8(a.path), lockWait);
  if (!lock.IsOk()) return fail(lock.Message());
  Result<ParameterFileContents> read = ReadList(a.path);
  if (!read.IsOk()) return fail(read.Message());
  if (read.Value().list.Count() == 0) return fail(NoSets(a.path));
  if (read.Value().moreSets) return fail(MoreSetsNotWritten(a.path));
  Workbench w(a.path, std::move(read.Value()), a.anthropometryMethod, a.compressionCriterion);
  // SaveResults is forced to 2 after the constructor copied the file's own value, so the file's
  // setting cannot override it.
  w.s.settings.SaveResults = 2;
  betweenReadAndWrite();
  w.controller.OnRecalculateAll();
  if (w.s.Modified || !w.view.messages.empty()) {
    w.PrintMessages("recalc", err);
    if (w.s.Modified) err << "lumbatec-cli recalc: ファイルは書き込まれていません。\n";
    return kExitFailed;
  }
  return kExitDone;
}

}  // namespace lumbatec
