#include "main_window/input_problem.h"

#include <cmath>

#include "model/number_text.h"
#include "model/run_model.h"

namespace lumbatec {
namespace {

// What the model is made for, per box, in the units of the box. The lower bounds of age,
// height, weight, force direction and back strength include the box's own check; the
// other bounds lie far beyond the spin arrows' ranges: a value past them describes no
// worker and no posture, and some of them overflow the model into results that are not
// numbers.
struct BoxRange {
  Field field;
  double ParameterSet::*held;
  double scale;  // the box's value divided by it is the held value (cm to m)
  double low;
  bool lowIncluded;
  double high;          // always included
  double defaultValue;  // in the box's units: the default set's
  const char* caption;  // the box's label
};

constexpr BoxRange kRanges[] = {
    {Field::Age, &ParameterSet::Age, 1, 0, false, 150, 30, "年齢(歳)"},
    {Field::Ht, &ParameterSet::Ht, 100, 50, true, 300, 170, "身長Ht(cm)"},
    {Field::Bw, &ParameterSet::Bw, 1, 10, true, 500, 65, "体重Bw(kg)"},
    {Field::Nk, &ParameterSet::Nk, 1, -360, true, 360, 0, "頸前傾角Nk(度)"},
    {Field::T, &ParameterSet::T, 1, -360, true, 360, 40, "体幹前傾角T(度)"},
    {Field::Rh, &ParameterSet::Rh, 1, -360, true, 360, 100, "腰屈曲角Rh(度)"},
    {Field::K, &ParameterSet::K, 1, -360, true, 360, 130, "膝屈曲角K(度)"},
    {Field::V, &ParameterSet::V, 1, -360, true, 360, 80, "足屈曲角V(度)"},
    {Field::Lw, &ParameterSet::Lw, 1, -1000, true, 1000, 25, "荷物重量または力Lw(kg)"},
    {Field::Ld, &ParameterSet::Ld, 100, -500, true, 500, 50, "荷物との水平距離Ld(cm)"},
    {Field::Lh, &ParameterSet::Lh, 100, -500, true, 500, 70, "荷物の高さLh(cm)"},
    {Field::La, &ParameterSet::La, 1, -180, false, 180, 0, "力の向きLa(度)"},
    {Field::Lmax, &ParameterSet::Lmax, 1, 0, true, 1000, 100, "背筋力Lmax(kg)"},
};

const BoxRange& RangeOf(Field field) { return kRanges[static_cast<int>(field)]; }

bool InRange(const BoxRange& r, double boxValue) {
  const bool aboveLow = r.lowIncluded ? boxValue >= r.low : boxValue > r.low;
  return aboveLow && boxValue <= r.high;
}

std::string Message(Field field, const std::string& why) {
  return MessageOfField(field) + "：" + RangeOf(field).caption + why;
}

InputProblem OutOfRange(Field field) {
  return {field, Message(field, "は" + AcceptedRangeText(field) + "の数値で入力してください")};
}

bool ResultsFinite(const ModelState& m) {
  for (int i = 0; i < kResultCount; ++i) {
    if (!std::isfinite(ResultValue(m.working.results, i))) return false;
  }
  return true;
}

}  // namespace

std::string AcceptedRangeText(Field field) {
  const BoxRange& r = RangeOf(field);
  return FormatShortest(r.low) + (r.lowIncluded ? "以上" : "より大きく") + FormatShortest(r.high) +
         "以下";
}

InputProblem DescribeReadFailure(const InputForm& form, const InputCheck& check) {
  const Field field = FieldOfTag(check.tag);
  const std::string& text = form.Text(field);
  if (IsBlank(text)) return {field, Message(field, "が空欄です")};
  if (!ParseNumber(text)) return {field, Message(field, "の「" + text + "」は数値ではありません")};
  return OutOfRange(field);
}

std::optional<InputProblem> CheckModelRange(const ParameterSet& working) {
  for (const BoxRange& r : kRanges) {
    if (!InRange(r, working.*r.held * r.scale)) return OutOfRange(r.field);
  }
  return std::nullopt;
}

std::optional<InputProblem> CheckResultsFinite(const ModelState& m) {
  if (ResultsFinite(m)) return std::nullopt;
  for (const BoxRange& r : kRanges) {
    ModelState trial = m;
    trial.working.*r.held = r.defaultValue / r.scale;
    RunModel(trial);
    if (ResultsFinite(trial)) {
      return InputProblem{r.field, Message(r.field, "のこの値では計算結果が数値になりません")};
    }
  }
  return InputProblem{std::nullopt,
                      "計算エラー：この入力の組み合わせでは計算結果が数値になりません"};
}

}  // namespace lumbatec
