// Ready-made postures and body sizes from the template submenu.
#include <cmath>

#include "main_window/main_controller.h"
#include "workbook/number_forms.h"

namespace lumbatec {
namespace {

// Copied field by field into the working set by OnTemplate; ldCm and lhCm are divided by 100
// there.
struct PostureTemplate {
  double stnd, backRest, nk, t, rh, k, v, ldCm, lhCm, gPoint1, gPoint2;
};

struct BodyTemplate {
  double sex, htCm, bw;
};

// Points at a function-local static that lasts the whole run; null for any template that is not
// one of these four postures.
const PostureTemplate* PostureOf(Template t) {
  static const PostureTemplate squatting{1, 0, 0, 40, 100, 130, 80, 50, 70, 0, 0};
  static const PostureTemplate forward{1, 0, 0, 40, 130, 180, 100, 40, 70, 0, 0};
  static const PostureTemplate standing{1, 0, 0, 0, 180, 180, 90, 20, 80, 0, 0};
  static const PostureTemplate sitting{2, 0, 0, 0, 90, 90, 90, 50, 75, 0, 0};
  switch (t) {
    case Template::Squatting: return &squatting;
    case Template::ForwardBending: return &forward;
    case Template::Standing: return &standing;
    case Template::Sitting: return &sitting;
    default: return nullptr;
  }
}

// The posture and body cases do not overlap, so a template sets either the posture fields or the
// body fields, not both.
const BodyTemplate* BodyOf(Template t) {
  static const BodyTemplate male50{1, 167.4, 64.6}, male5{1, 158, 49.1}, male95{1, 176.8, 80.1};
  static const BodyTemplate female50{2, 154.4, 53}, female5{2, 146, 39.8},
      female95{2, 162.8, 66.1};
  switch (t) {
    case Template::Male50: return &male50;
    case Template::Male5: return &male5;
    case Template::Male95: return &male95;
    case Template::Female50: return &female50;
    case Template::Female5: return &female5;
    case Template::Female95: return &female95;
    default: return nullptr;
  }
}

int RoundedIndex(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void MainController::OnTemplate(Template t) {
  if (!s_.UiReady) return;
  // Fields the template does not set, such as Age, Lw, La and Lmax, keep what the working set
  // holds after this recalculation.
  RecalculateFromInputs();
  ParameterSet& w = s_.model.working;
  if (const PostureTemplate* p = PostureOf(t)) {
    w.Stnd = p->stnd;
    w.BackRest = p->backRest;
    w.Nk = p->nk;
    w.T = p->t;
    w.Rh = p->rh;
    w.K = p->k;
    w.V = p->v;
    // Example: squatting's 50 and 70 become 0.5 and 0.7; ShowWorkingSet multiplies them back to 50
    // and 70 for the text boxes.
    w.Ld = p->ldCm / 100;
    w.Lh = p->lhCm / 100;
    w.GPoint1 = p->gPoint1;
    w.GPoint2 = p->gPoint2;
  }
  if (const BodyTemplate* b = BodyOf(t)) {
    w.Sex = b->sex;
    w.Ht = b->htCm / 100;
    w.Bw = b->bw;
  }
  ShowWorkingSet();
}

// Puts the working set into the input controls and recalculates.
void MainController::ShowWorkingSet() {
  const ParameterSet& w = s_.model.working;
  InputForm& f = s_.form;
  // While UiReady is false, OnTemplate returns at once; it is set back just before the single
  // recalculation at the end.
  s_.UiReady = false;
  f.male = w.Sex == 1;
  f.Text(Field::Age) = FormatPrintDigits(w.Age);
  f.Text(Field::Bw) = FormatPrintDigits(w.Bw);
  f.Text(Field::Ht) = FormatPrintDigits(w.Ht * 100);
  f.standing = w.Stnd == 1;
  f.chkBackRest.enabled = !f.standing;
  // While standing, the back rest box is disabled and keeps its check; otherwise it is checked
  // only when BackRest rounds to 1.
  if (!f.standing) f.chkBackRest.checked = RoundedIndex(w.BackRest) == 1;
  const std::pair<Field, double> texts[] = {
      {Field::Nk, w.Nk}, {Field::T, w.T},   {Field::Rh, w.Rh},
      {Field::K, w.K},   {Field::V, w.V},   {Field::Lw, w.Lw},
      {Field::La, w.La}, {Field::Lmax, w.Lmax}, {Field::Ld, w.Ld * 100},
      {Field::Lh, w.Lh * 100}};
  for (const auto& [field, value] : texts) f.Text(field) = FormatPrintDigits(value);

  // The second box gets the entries of the posture before its entry is selected.
  FitSecondContactEntries(f);
  const int first = RoundedIndex(w.GPoint1);
  const int secondIndex = RoundedIndex(w.GPoint2);
  // An index outside a box's entries leaves that box's selection as it was; the posture templates
  // give 0, the first entry.
  if (first >= 0 && first < static_cast<int>(f.cmbGP1.entries.size())) f.cmbGP1.index = first;
  if (secondIndex >= 0 && secondIndex < static_cast<int>(f.cmbGP2.entries.size())) {
    f.cmbGP2.index = secondIndex;
  }
  s_.UiReady = true;
  RecalculateFromInputs();
}

}  // namespace lumbatec
