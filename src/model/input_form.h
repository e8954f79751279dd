// The state of the main window's input controls as plain data. The model reads it with
// ReadInputs; the window only mirrors it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/empty_value.h"

namespace lumbatec {

// The numeric text boxes, in the order ReadInputs checks them.
enum class Field { Age, Ht, Bw, Nk, T, Rh, K, V, Lw, Ld, Lh, La, Lmax };
inline constexpr int kFieldCount = 13;

struct CheckBoxState {
  bool checked = false;
  bool enabled = true;
};

struct ComboBoxState {
  std::vector<std::string> entries;
  int index = 0;  // selected entry, -1 for none
};

// Kind of force chosen in the frame "力の向きLa(度)".
enum class ForceKind { Hold, Push, Pull };

// Entries of the ground-contact boxes; sitting keeps only the first six of the second.
const std::vector<std::string>& FirstContactEntries();
const std::vector<std::string>& SecondContactEntries();
const std::vector<std::string>& CriterionEntries();

struct InputForm {
  bool male = true;      // opMale, else opFemale
  bool standing = true;  // opStand, else opSit
  CheckBoxState chkBackRest{false, false};
  ComboBoxState cmbGP1{FirstContactEntries(), 0};
  ComboBoxState cmbGP2{SecondContactEntries(), 0};
  CheckBoxState chkBalance{true, true};
  CheckBoxState chkRelation{true, true};
  ForceKind forceKind = ForceKind::Hold;
  std::string lblLa = "(保持)";
  ComboBoxState cmbJG{CriterionEntries(), 0};
  std::string lblFmLim = "Fmlim";
  // Texts of the numeric boxes, indexed by Field; the design values.
  std::array<std::string, kFieldCount> text = {"30", "170", "60", "0",  "40", "100", "130",
                                               "80", "20",  "60", "70", "0",  "100"};

  std::string& Text(Field f) { return text[static_cast<int>(f)]; }
  const std::string& Text(Field f) const { return text[static_cast<int>(f)]; }
};

// The 18 input numbers of a stored set in file column order (Sex, Age, Height cm, Weight,
// Stand/Sit, BackRestUse, NeckAngle, TrunkIncli, HipAngle, KneeAngle, AnkleAngle,
// LoadWeight, LoadDist cm, LoadHeight cm, LoadAngle, BackStrength, GroundPoint1,
// GroundPoint2). A value of 1E+38 or more is empty.
using StoredInputs = std::array<double, 18>;

// Gives the second ground-contact box the entries of the selected posture: standing
// offers all eight, sitting the first six (a selection beyond them becomes none).
void FitSecondContactEntries(InputForm& form);

// Puts a stored set's inputs into the controls the way showing a set does, applying the
// ground-contact rules to the set itself first. Empty values leave their control as it is.
void PutStoredInputs(StoredInputs& set, InputForm& form);

}  // namespace lumbatec
