/*
 * Reads the form's text boxes into the working set in a fixed order: sex, the body checks, stand
 * or sit with the back rest, the posture checks, then the combo boxes. Each FieldCheck ties a box
 * to its target field, a divisor, a range rule, a warning title and a tag. MessageOfField and
 * FieldOfTag search these same two tables.
 */
#include "model/read_inputs.h"

#include <optional>

#include "model/number_text.h"

namespace lumbatec {
namespace {

enum class Rule { Positive, Any, LoadAngle, NotNegative };

struct FieldCheck {
  Field field;
  double ParameterSet::*target;
  // Ht, Ld and Lh are typed in centimetres: 170 becomes 1.7 m.
  double scale;  // entered value is divided by it (cm to m)
  Rule rule;
  const char* message;
  const char* tag;
};

constexpr FieldCheck kBodyChecks[] = {
    {Field::Age, &ParameterSet::Age, 1, Rule::Positive, "年齢設定エラー", "Age"},
    {Field::Ht, &ParameterSet::Ht, 100, Rule::Positive, "身長設定エラー", "Ht"},
    {Field::Bw, &ParameterSet::Bw, 1, Rule::Positive, "体重設定エラー", "Bw"},
};

constexpr FieldCheck kPostureChecks[] = {
    {Field::Nk, &ParameterSet::Nk, 1, Rule::Any, "頸前傾角設定エラー", "Nk"},
    {Field::T, &ParameterSet::T, 1, Rule::Any, "体幹前傾角設定エラー", "T"},
    {Field::Rh, &ParameterSet::Rh, 1, Rule::Any, "腰屈曲角設定エラー", "Rh"},
    {Field::K, &ParameterSet::K, 1, Rule::Any, "膝屈曲角設定エラー", "K"},
    {Field::V, &ParameterSet::V, 1, Rule::Any, "足屈曲角設定エラー", "V"},
    {Field::Lw, &ParameterSet::Lw, 1, Rule::Any, "荷物重量設定エラー", "Lw"},
    {Field::Ld, &ParameterSet::Ld, 100, Rule::Any, "荷物との水平距離設定エラー", "Ld"},
    {Field::Lh, &ParameterSet::Lh, 100, Rule::Any, "荷物の高さ設定エラー", "Lh"},
    {Field::La, &ParameterSet::La, 1, Rule::LoadAngle, "力方向設定エラー", "La"},
    {Field::Lmax, &ParameterSet::Lmax, 1, Rule::NotNegative, "背筋力設定エラー", "Lmax"},
};

// Positive rejects 0; LoadAngle keeps (-180, 180], so 180 passes and -180 fails.
bool Passes(Rule rule, double v) {
  switch (rule) {
    case Rule::Positive: return v > 0;
    case Rule::Any: return true;
    case Rule::LoadAngle: return v > -180 && v <= 180;
    case Rule::NotNegative: return v >= 0;
  }
  return false;
}

// Reads one field into the working set; false with the check filled on failure.
bool ReadField(const FieldCheck& c, const InputForm& form, ParameterSet& set, InputCheck& out) {
  // Fails both on text ParseNumber rejects and on a number outside the rule.
  const std::optional<double> v = ParseNumber(form.Text(c.field));
  if (!v || !Passes(c.rule, *v)) {
    out = {c.tag, c.message};
    return false;
  }
  // The rule is checked on the entered value, before the division by scale.
  set.*c.target = *v / c.scale;
  return true;
}

}  // namespace

InputCheck ReadInputs(InputForm& form, ModelState& m) {
  ParameterSet& set = m.working;
  InputCheck check;
  set.Sex = form.male ? 1 : 2;
  for (const FieldCheck& c : kBodyChecks) {
    if (!ReadField(c, form, set, check)) return check;
  }
  set.Stnd = form.standing ? 1 : 2;
  // Set before the posture checks run, so the box state follows the stand or sit choice even when
  // a later field fails.
  form.chkBackRest.enabled = !form.standing;
  set.BackRest = !form.standing && form.chkBackRest.checked ? 1 : 0;
  for (const FieldCheck& c : kPostureChecks) {
    if (!ReadField(c, form, set, check)) return check;
  }
  // Combo indices are 0-based; the criterion is stored 1-based, while the contact codes are the
  // indices themselves.
  m.CompressionCriterion = form.cmbJG.index + 1;
  set.GPoint1 = form.cmbGP1.index;
  set.GPoint2 = form.cmbGP2.index;
  return check;
}

std::string MessageOfField(Field field) {
  for (const FieldCheck& c : kBodyChecks) {
    if (field == c.field) return c.message;
  }
  for (const FieldCheck& c : kPostureChecks) {
    if (field == c.field) return c.message;
  }
  // A field with no check yields an empty message.
  return "";
}

Field FieldOfTag(const std::string& tag) {
  for (const FieldCheck& c : kBodyChecks) {
    if (tag == c.tag) return c.field;
  }
  for (const FieldCheck& c : kPostureChecks) {
    if (tag == c.tag) return c.field;
  }
  // An unknown tag maps to Field::Age.
  return Field::Age;
}

}  // namespace lumbatec
