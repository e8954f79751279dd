/*
 * Fills the plain-data input form from a stored set and keeps the second ground-contact box in
 * step with the posture. PutStoredInputs sets the sex, the numeric texts and the stand or sit
 * options. It first rewrites contact codes in the set itself, then calls FitSecondContactEntries
 * before selecting the stored contact codes, so the range check on selection uses the entry count
 * of the posture just shown.
 */
#include "model/input_form.h"

#include <cmath>

#include "model/number_text.h"

namespace lumbatec {

const std::vector<std::string>& FirstContactEntries() {
  static const std::vector<std::string> entries = {"両足", "両膝"};
  return entries;
}

const std::vector<std::string>& SecondContactEntries() {
  static const std::vector<std::string> entries = {"(なし)", "片手",   "両手",   "片肘",
                                                   "両肘",   "肩や胸", "腰や腹", "両膝"};
  return entries;
}

const std::vector<std::string>& CriterionEntries() {
  static const std::vector<std::string> entries = {"3.4kN", "Jager", "Genaidy"};
  return entries;
}

namespace {

// Stored column positions.
enum Column {
  kSex, kAge, kHeight, kWeight, kStandSit, kBackRestUse, kNeckAngle, kTrunkIncli, kHipAngle,
  kKneeAngle, kAnkleAngle, kLoadWeight, kLoadDist, kLoadHeight, kLoadAngle, kBackStrength,
  kGroundPoint1, kGroundPoint2
};

// An empty stored value leaves the text already in the box; any other value is written with
// FormatSignificant15.
void PutText(const StoredInputs& set, Column column, Field field, InputForm& form) {
  if (!IsEmptyValue(set[column])) form.Text(field) = FormatSignificant15(set[column]);
}

// The stored code is rounded to the nearest integer, so 2.0000001 selects entry 2; an empty code,
// or one outside 0 to size - 1, keeps the current index.
void SelectEntry(ComboBoxState& box, double value) {
  if (IsEmptyValue(value)) return;
  const double index = std::nearbyint(value);
  if (index >= 0 && index < static_cast<double>(box.entries.size())) {
    box.index = static_cast<int>(index);
  }
}

}  // namespace

void FitSecondContactEntries(InputForm& form) {
  std::vector<std::string>& second = form.cmbGP2.entries;
  // Standing with six entries gains the last two; sitting with seven or more is cut to six. An
  // index left past the end falls back to 0.
  if (form.standing && second.size() < 7) {
    second.push_back("腰や腹");
    second.push_back("両膝");
  } else if (!form.standing && second.size() > 6) {
    second.resize(6);
  }
  if (form.cmbGP2.index >= static_cast<int>(second.size())) form.cmbGP2.index = 0;
}

void PutStoredInputs(StoredInputs& set, InputForm& form) {
  if (set[kSex] == 1) form.male = true;
  if (set[kSex] == 2) form.male = false;
  PutText(set, kAge, Field::Age, form);
  PutText(set, kHeight, Field::Ht, form);
  PutText(set, kWeight, Field::Bw, form);

  // Kneeling on both knees cannot also be the second contact.
  if (set[kGroundPoint1] == 1 && set[kGroundPoint2] == 7) set[kGroundPoint2] = 0;

  if (set[kStandSit] == 1) {
    form.standing = true;
    form.chkBackRest.enabled = false;
    if (set[kGroundPoint1] == 1) form.chkBalance.checked = false;
  } else if (set[kStandSit] == 2) {
    form.standing = false;
    form.chkBalance.checked = false;
    form.chkBackRest.enabled = true;
    // An empty BackRestUse keeps the check box's current state.
    if (!IsEmptyValue(set[kBackRestUse])) form.chkBackRest.checked = set[kBackRestUse] == 1;
  }
  // This tests the form, not the set, so a StandSit other than 1 or 2 follows the posture the form
  // already shows. Sitting drops kneeling as the first contact, and drops second contacts above 5,
  // or any second contact when the back rest is checked.
  if (!form.standing) {
    if (set[kGroundPoint1] == 1) set[kGroundPoint1] = 0;
    if (set[kGroundPoint2] > 5 || form.chkBackRest.checked) set[kGroundPoint2] = 0;
  }

  PutText(set, kNeckAngle, Field::Nk, form);
  PutText(set, kTrunkIncli, Field::T, form);
  PutText(set, kHipAngle, Field::Rh, form);
  PutText(set, kKneeAngle, Field::K, form);
  PutText(set, kAnkleAngle, Field::V, form);
  PutText(set, kLoadWeight, Field::Lw, form);
  PutText(set, kLoadDist, Field::Ld, form);
  PutText(set, kLoadHeight, Field::Lh, form);
  PutText(set, kLoadAngle, Field::La, form);
  PutText(set, kBackStrength, Field::Lmax, form);

  FitSecondContactEntries(form);
  SelectEntry(form.cmbGP1, set[kGroundPoint1]);
  SelectEntry(form.cmbGP2, set[kGroundPoint2]);
}

}  // namespace lumbatec
