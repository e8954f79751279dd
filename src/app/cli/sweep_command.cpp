/*
 * Runs the "sweep" subcommand, which changes one input over a range of values and prints the
 * results as CSV. RunSweepCommand passes KEY FROM TO STEP and --results to ParseSweepArgs, and
 * hands the remaining arguments to the evaluate parser. Once every usage check passes,
 * EvaluateShownSet fills the base form and model as evaluate would. CalcWhatIfCurve then steps the
 * chosen Field through the range starting from that base. PrintCurve writes one header line and
 * one row per point. The first non-empty usageError found stops the command with the usage exit
 * status.
 */
#include "app/cli/sweep_command.h"

#include <algorithm>
#include <ostream>

#include "app/cli/cli_args.h"
#include "app/cli/cli_message.h"
#include "app/cli/evaluate_command.h"
#include "main_window/what_if_sweep.h"
#include "model/number_text.h"
#include "workbook/number_forms.h"

namespace lumbatec {

const char* const kSweepHelp =
    "使い方: lumbatec-cli sweep KEY FROM TO STEP [KEY=VALUE ...] [--results KEY,KEY,...]\n"
    "                          [--anthropometry 1|2] [--criterion 1|2|3] [--fmlim NEWTONS]\n"
    "\n"
    "感度分析: KEY=VALUE (と既定のセット) を evaluate と同じ手順で計算した状態から、\n"
    "入力 KEY だけを FROM から TO まで STEP 刻みで変え、各値を入力欄に入力して確定した\n"
    "ときと同じ手順で計算して (腰屈曲角は T・K・V から求め直します)、結果を CSV で\n"
    "出力します。スピンボタンの連動と重心補正は行いません。Age, Height, Weight,\n"
    "BackStrength を変えるときは値ごとに Fmlim を求め直します (--fmlim より優先)。\n"
    "\n"
    "KEY: Age, Height, Weight, NeckAngle, TrunkIncli, HipAngle, KneeAngle, AnkleAngle,\n"
    "     LoadWeight, LoadDist, LoadHeight, LoadAngle, BackStrength (単位は入力欄と同じ)\n"
    "STEP は正の数、FROM は TO 以下、点の数は 100000 までです。\n"
    "\n"
    "オプション:\n"
    "  --results KEY,...    出力する結果の列 (既定: 59 個すべて。例: Fc,FcLim,Fm)\n"
    "  その他は lumbatec-cli evaluate と同じです。\n"
    "\n"
    "出力: 1 行目は KEY と結果の列名、以降は値ごとに 1 行 (行末 CR LF)。入力値エラーに\n"
    "なる値の行は結果の欄が空です。\n"
    "終了状態: 0 完了、2 元のセットが入力値エラー、64 引数の誤り。\n";

namespace {

// This is a double because it is compared with the point count (TO - FROM) / STEP + 1, which is
// computed in floating point.
constexpr double kMaxPoints = 100000;

struct SweepKey {
  const char* key;
  Field field;
};
// Maps each command-line KEY to the input Field it changes. The match is an exact, case-sensitive
// string comparison.
constexpr SweepKey kSweepKeys[] = {
    {"Age", Field::Age},           {"Height", Field::Ht},         {"Weight", Field::Bw},
    {"NeckAngle", Field::Nk},      {"TrunkIncli", Field::T},      {"HipAngle", Field::Rh},
    {"KneeAngle", Field::K},       {"AnkleAngle", Field::V},      {"LoadWeight", Field::Lw},
    {"LoadDist", Field::Ld},       {"LoadHeight", Field::Lh},     {"LoadAngle", Field::La},
    {"BackStrength", Field::Lmax}};

// Holds the parsed sweep arguments. results starts as every result index and is replaced only by
// --results. rest keeps every argument that is not a sweep option, for ParseEvaluateArgs.
struct SweepArgs {
  std::string key;
  Field field = Field::Age;
  double from = 0, to = 0, step = 0;
  std::vector<int> results;  // result indices to print
  std::vector<std::string> rest;  // for the evaluate parser
  std::string usageError;
};

// Splits the comma-separated list and looks up each piece among the result keys. For "Fc,Fm", the
// first piece is "Fc" and start becomes 3. The second find then gives npos, so the piece "Fm" runs
// to the end and start becomes 6, which ends the loop. An empty list or a trailing comma yields an
// empty piece, which goes through the same lookup. Duplicates are kept, so a column can be printed
// twice.
std::string ParseResults(const std::string& list, std::vector<int>& results) {
  results.clear();
  size_t start = 0;
  while (start <= list.size()) {
    // find returns npos when no comma is left. Taking the minimum with size() turns that into the
    // end of the list, so the last piece is taken whole.
    const size_t comma = std::min(list.find(',', start), list.size());
    const std::string key = list.substr(start, comma - start);
    int found = -1;
    for (int i = 0; i < kResultCount && found < 0; ++i) {
      if (ResultKey(i) == key) found = i;
    }
    if (found < 0) return "不明な結果の列です: " + key;
    results.push_back(found);
    start = comma + 1;
  }
  return "";
}

// Checks the arguments in order: count, key, number forms and then point count, stopping at the
// first error. Options are read only after all of these pass.
SweepArgs ParseSweepArgs(const std::vector<std::string>& args) {
  SweepArgs a;
  for (int i = 0; i < kResultCount; ++i) a.results.push_back(i);
  if (args.size() < 4) {
    a.usageError = "KEY FROM TO STEP を指定してください";
    return a;
  }
  a.key = args[0];
  const auto known = std::find_if(std::begin(kSweepKeys), std::end(kSweepKeys),
                                  [&](const SweepKey& k) { return a.key == k.key; });
  if (known == std::end(kSweepKeys)) {
    a.usageError = "変えられない入力です: " + a.key;
    return a;
  }
  a.field = known->field;
  const std::optional<double> from = ParseNumber(args[1]), to = ParseNumber(args[2]),
                              step = ParseNumber(args[3]);
  // The step test is written as !(step > 0), so a NaN step also fails it. FROM equal to TO is
  // allowed and gives a single point.
  if (!from || !to || !step || !(*step > 0) || *from > *to) {
    a.usageError = "FROM TO STEP は FROM ≦ TO、STEP > 0 の数値です";
    return a;
  }
  // For example, FROM 0, TO 10 and STEP 0.0001 give 100001 points, which is rejected. FROM 0, TO
  // 99999 and STEP 1 give exactly 100000, which is allowed.
  if ((*to - *from) / *step + 1 > kMaxPoints) {
    a.usageError = "点の数が多すぎます (100000 まで)";
    return a;
  }
  a.from = *from;
  a.to = *to;
  a.step = *step;
  for (size_t i = 4; i < args.size(); ++i) {
    // When --results is the last argument it has no value to take. It then falls through to rest,
    // and the evaluate parser judges it there.
    if (args[i] == "--results" && i + 1 < args.size()) {
      a.usageError = ParseResults(args[++i], a.results);
      if (!a.usageError.empty()) return a;
    } else {
      a.rest.push_back(args[i]);
    }
  }
  return a;
}

// A point without results still prints one comma per chosen column. Every row therefore has as
// many fields as the header.
void PrintCurve(const SweepArgs& a, const std::vector<WhatIfPoint>& curve, std::ostream& out) {
  out << a.key;
  for (int i : a.results) out << ',' << ResultKey(i);
  out << "\r\n";
  for (const WhatIfPoint& p : curve) {
    out << FormatPlain(p.value);
    for (int i : a.results) {
      out << ',';
      if (p.results) out << FormatPlain(ResultValue(*p.results, i));
    }
    out << "\r\n";
  }
}

}  // namespace

int RunSweepCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (IsHelp(args)) {
    out << kSweepHelp;
    return kExitDone;
  }
  SweepArgs a = ParseSweepArgs(args);
  ParsedEvaluate parsed;
  if (a.usageError.empty()) {
    parsed = ParseEvaluateArgs(a.rest);
    a.usageError = parsed.usageError;
    // The evaluate parser also accepts a file argument, but sweep works only from KEY=VALUE
    // inputs, so any file it finds is reported as a usage error.
    if (a.usageError.empty() && !parsed.options.file.empty()) {
      a.usageError = "KEY=VALUE の形で指定してください: " + parsed.options.file;
    }
  }
  if (!a.usageError.empty()) {
    return CliUsageError(err, "sweep", a.usageError);
  }
  const EvaluateOptions& o = parsed.options;
  WhatIfBase base;
  // The criterion is numbered 1 to 3 on the command line but the combo index counts from 0. For
  // example, --criterion 2 becomes index 1.
  base.form.cmbJG.index = o.compressionCriterion - 1;
  base.model.AnthropometryMethod = o.anthropometryMethod;
  // Computes the base state that every point of the curve starts from. If these inputs are
  // invalid, nothing is printed to out and the command exits with kExitInvalidInput.
  const InputCheck check = EvaluateShownSet(o.inputs, o.fmLim, base.form, base.model);
  if (!check.Valid()) {
    err << "lumbatec-cli sweep: " << check.message << " (" << check.tag << ")\n";
    return kExitInvalidInput;
  }
  PrintCurve(a, CalcWhatIfCurve(base, a.field, a.from, a.to, a.step), out);
  return kExitDone;
}

}  // namespace lumbatec
