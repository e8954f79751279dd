// The input controls of the main window and the rules that keep their combinations
// consistent: sitting excludes kneeling and the lower second contacts, a back rest
// excludes extra contacts, and any of these switch the balance correction off.
#include "main_window/main_controller.h"
#include "main_window/typed_number.h"

namespace lumbatec {
namespace {

// Standing disables the back rest and refits the second-contact entries to the posture. The back
// rest's checked state is left as it is.
void SwitchToStanding(InputForm& form) {
  form.standing = true;
  form.chkBackRest.enabled = false;
  FitSecondContactEntries(form);
}

struct ForceKindText {
  const char* la;
  const char* label;
};

// Hold, and any value not named in the switch, gives angle "0" with the hold label.
ForceKindText TextOf(ForceKind kind) {
  switch (kind) {
    case ForceKind::Pull: return {"90", "(引く)"};
    case ForceKind::Push: return {"-90", "(押す)"};
    case ForceKind::Hold: break;
  }
  return {"0", "(保持)"};
}

}  // namespace

// The La box gets the angle of the chosen kind and the focus, and the model is recalculated at
// once.
void MainController::OnForceKind(ForceKind kind) {
  if (!s_.UiReady) return;
  const ForceKindText text = TextOf(kind);
  s_.form.forceKind = kind;
  s_.form.Text(Field::La) = text.la;
  s_.form.lblLa = text.label;
  view_.FocusField(Field::La);
  RecalculateFromInputs();
}

void MainController::OnSexChosen(bool male) {
  if (!s_.UiReady) return;
  s_.form.male = male;
  RecalculateFromInputs();
}

void MainController::OnStandChosen() {
  if (!s_.UiReady) return;
  SwitchToStanding(s_.form);
  RecalculateFromInputs();
}

// UiReady is cleared while the controls change, so their own handlers return at once. First
// contact 1 is not kept when sitting, and the balance correction is switched off.
void MainController::OnSitChosen() {
  if (!s_.UiReady) return;
  WithUiCleared([&] {
    InputForm& f = s_.form;
    f.standing = false;
    f.chkBalance.checked = false;
    f.chkBackRest.enabled = true;
    if (f.cmbGP1.index == 1) f.cmbGP1.index = 0;
    FitSecondContactEntries(f);
  });
  RecalculateFromInputs();
}

void MainController::OnBackRestClicked(bool checked) {
  if (!s_.UiReady) return;
  s_.form.chkBackRest.checked = checked;
  if (checked) {
    WithUiCleared([&] {
      s_.form.cmbGP1.index = 0;
      s_.form.cmbGP2.index = 0;
    });
  }
  RecalculateFromInputs();
}

// Any first contact other than 0 excludes second contact 7, the balance correction and the back
// rest, and it forces standing. Index 0 changes only the contact itself.
void MainController::OnFirstContactChosen(int index) {
  if (!s_.UiReady) return;
  WithUiCleared([&] {
    InputForm& f = s_.form;
    f.cmbGP1.index = index;
    s_.model.working.GPoint1 = index;
    if (index > 0) {
      if (f.cmbGP2.index == 7) f.cmbGP2.index = 0;
      f.chkBalance.checked = false;
      f.chkBackRest.checked = false;
      SwitchToStanding(f);
    }
  });
  RecalculateFromInputs();
}

// Any second contact above 0 switches off balance and back rest. Above 5 it forces standing, and 7
// also resets the first contact to 0.
void MainController::OnSecondContactChosen(int index) {
  if (!s_.UiReady) return;
  WithUiCleared([&] {
    InputForm& f = s_.form;
    f.cmbGP2.index = index;
    s_.model.working.GPoint2 = index;
    if (index > 0) {
      f.chkBalance.checked = false;
      f.chkBackRest.checked = false;
    }
    if (index > 5) SwitchToStanding(f);
    if (index == 7) f.cmbGP1.index = 0;
  });
  RecalculateFromInputs();
}

// Nothing is recalculated here. Unchecking only records the state; checking also sets relation on,
// clears both contacts and makes the posture standing.
void MainController::OnBalanceClicked(bool checked) {
  if (!s_.UiReady) return;
  InputForm& f = s_.form;
  f.chkBalance.checked = checked;
  if (!checked) return;
  // The balance correction assumes a standing worker on both feet.
  WithUiCleared([&] {
    f.chkRelation.checked = true;
    f.cmbGP1.index = 0;
    f.cmbGP2.index = 0;
    if (!f.standing) SwitchToStanding(f);
  });
}

void MainController::OnRelationClicked(bool checked) {
  if (!s_.UiReady) return;
  s_.form.chkRelation.checked = checked;
}

// The typed text is normalized to ASCII number text and stored; the model is recalculated only
// when the box is committed.
void MainController::OnFieldEdited(Field field, const std::string& text) {
  s_.form.Text(field) = ToAsciiNumberText(text);
}

void MainController::OnFieldCommitted(Field) {
  if (!s_.UiReady) return;
  RecalculateFromInputs();
}

}  // namespace lumbatec
