/*
 * Runs the evaluate subcommand. Parse errors go to the error stream with status 64, help goes to
 * out, and a file is handed to RunEvaluateFile. Otherwise one set built from the defaults and
 * KEY=VALUE inputs is evaluated and written as one JSON line. EvaluateShownSet puts the stored
 * inputs into the form, then either lets CalculateWithFmLim do the whole run or, with a given
 * FmLim, reads the inputs, sets FmLim and runs the model itself.
 */
#include "app/cli/evaluate_command.h"

#include <ostream>

#include "app/cli/cli_args.h"
#include "app/cli/cli_message.h"
#include "app/cli/model_json.h"
#include "app/cli/workbook_commands.h"
#include "model/refresh_fm_lim.h"
#include "model/run_model.h"

namespace lumbatec {

const char* const kEvaluateHelp =
    "使い方: lumbatec-cli evaluate [--anthropometry 1|2] [--criterion 1|2|3]\n"
    "                             [--fmlim NEWTONS] [KEY=VALUE ... | FILE.pdt]\n"
    "\n"
    "姿勢パラメータセットを 1 つ評価し、結果を 1 行の JSON で出力します。\n"
    "FILE.pdt を指定すると、全パラメータ再計算と同じ順にファイルの全セットを評価し、\n"
    "セットごとに 1 行ずつ出力します (空欄の値は直前のセットの値が残ります)。\n"
    "保存済みのセットを表示したときと同じ手順で計算します (接地点の規則を適用し、\n"
    "腰屈曲角は入力値のまま使い、計算後に背筋力から Fmlim を求め直します)。\n"
    "\n"
    "オプション:\n"
    "  --anthropometry 1|2  身体寸法の推定方法: 1 固定値、2 精密推定式 (既定 2)\n"
    "  --criterion 1|2|3    圧迫力の許容基準: 1 3.4kN、2 Jager、3 Genaidy (既定 1)\n"
    "  --fmlim NEWTONS      背筋力テストの代わりにこの Fmlim (N) を使う\n"
    "  --help               この説明を表示する\n"
    "\n"
    "KEY はパラメータファイルの英語の列名、VALUE はファイルと同じ単位の数値です\n"
    "(Height, LoadDist, LoadHeight は cm)。指定しないキーは既定のセットの値です:\n"
    "  Sex=1 (1 男性, 2 女性)         Age=30            Height=170\n"
    "  Weight=65                      Stand/Sit=1 (1 立位, 2 座位)\n"
    "  BackRestUse=0 (1 使用)         NeckAngle=0       TrunkIncli=40\n"
    "  HipAngle=100                   KneeAngle=130     AnkleAngle=80\n"
    "  LoadWeight=25                  LoadDist=50       LoadHeight=70\n"
    "  LoadAngle=0                    BackStrength=100\n"
    "  GroundPoint1=0 (0 両足, 1 両膝)\n"
    "  GroundPoint2=0 (0 なし, 1 片手, 2 両手, 3 片肘, 4 両肘, 5 肩や胸, 6 腰や腹, 7 両膝)\n"
    "\n"
    "出力: {\"results\": 59 個の結果, \"intermediates\": 中間値, \"segments\": 身体寸法,\n"
    "       \"strength\": 関節ごとの StrengthMean と StrengthSD, \"posture\": 各点の [x, y]}\n"
    "数値は有効数字 17 桁です。\n"
    "\n"
    "終了状態: 0 完了、1 ファイルを読めない、\n"
    "          2 入力値エラー ({\"error\": {\"tag\": ..., \"message\": ...}} を出力)、\n"
    "          64 引数の誤り (標準エラーに説明)。\n";

InputCheck EvaluateShownSet(StoredInputs set, std::optional<double> fmLim, InputForm& form,
                            ModelState& m) {
  PutStoredInputs(set, form);
  if (!fmLim) return CalculateWithFmLim(form, m);
  // Invalid inputs return before FmLim is set or the model runs. With valid inputs, FmLim is
  // written after the read and before RunModel, so the given value takes the place of the
  // back-strength one.
  const InputCheck check = ReadInputs(form, m);
  if (!check.Valid()) return check;
  CopyInputFields(m.working, m.previous);
  m.FmLim = *fmLim;
  RunModel(m);
  return check;
}

int RunEvaluateCommand(const std::vector<std::string>& args, std::ostream& out,
                       std::ostream& err) {
  const ParsedEvaluate parsed = ParseEvaluateArgs(args);
  if (!parsed.usageError.empty()) {
    return CliUsageError(err, "evaluate", parsed.usageError);
  }
  const EvaluateOptions& o = parsed.options;
  if (o.help) {
    out << kEvaluateHelp;
    return kExitDone;
  }

  if (!o.file.empty()) return RunEvaluateFile(o.file, o, out, err);

  InputForm form;
  // The criterion combo index counts from 0, so criterion 1, 2 or 3 (already checked by the
  // parser) becomes index 0, 1 or 2.
  form.cmbJG.index = o.compressionCriterion - 1;
  ModelState m;
  m.AnthropometryMethod = o.anthropometryMethod;
  const InputCheck check = EvaluateShownSet(o.inputs, o.fmLim, form, m);
  if (!check.Valid()) {
    // Invalid input is reported as JSON on out, not on err, with status 2, so a caller reads both
    // outcomes from the same stream.
    out << MakeInputErrorJson(check) << "\n";
    return kExitInvalidInput;
  }
  out << MakeEvaluationJson(m) << "\n";
  return kExitDone;
}

}  // namespace lumbatec
