// The spin arrows beside the numeric fields and the rules that change several inputs
// together: the load follows the shoulder, the trunk follows the load, the body scales
// with its height, and the ankle (and knee) keep the centre of gravity in place.
#include <cmath>

#include "model/number_text.h"
#include "model/run_model.h"
#include "model/searches.h"
#include "model/vector_state.h"
#include "model/read_inputs.h"
#include "main_window/main_controller.h"

namespace lumbatec {
namespace {

// Steps a box's number to the next whole number in the direction (97.5 goes to 98 or
// 97), within the control's range. A box that holds no number is left alone.
void StepText(std::string& text, SpinDirection direction, SpinRange range) {
  const std::optional<double> value = ParseNumber(text);
  if (value) text = FormatShortest(SpinStep(*value, direction, range));
}

std::string LoadLabel(double la) {
  if (std::abs(la) < 1) return "(保持)";
  return la >= 1 ? "(引き)" : "(押し)";
}

}  // namespace

void MainController::OnSpin(Field field, SpinDirection direction) {
  if (!s_.UiReady) return;
  ClearUpperVectorState();  // for the text, graphs and figure as for the model
  StepText(s_.form.Text(field), direction, SpinRangeOf(field));
  switch (field) {
    case Field::Age:
    case Field::Nk:
    case Field::V:
      view_.FocusField(field);
      RecalculateFromInputs();
      return;
    case Field::Lmax:
      // The back-strength test takes Lmax from the working set: read the new value first,
      // or the limit would lag one click behind the box.
      ReadInputs(s_.form, s_.model);
      RefreshFmLimAndPresent();
      return;
    default:
      RunLinkedHandler(field);
  }
}

// The common frame of the linked handlers: note the posture before the change, read the
// inputs, apply the linkage and the balance correction, show what they changed and
// calculate.
void MainController::RunLinkedHandler(Field field) {
  ModelState& m = s_.model;
  ParameterSet& w = m.working;
  const Posture& p = m.posture;
  const PostureBefore before{p.LoadPoint, p.ShoulderPoint, p.HipPoint, w.results.ACGx, w.Ld};

  view_.FocusField(field);
  if (!AcceptInputs(ReadInputs(s_.form, m), ClearScope::KeepFriction)) return;
  bool anglesChanged = field == Field::T || field == Field::K;
  if (s_.form.chkRelation.checked) anglesChanged |= ApplyLinkage(field, before);
  if (s_.form.chkBalance.checked) anglesChanged |= ApplyBalance(field, before);

  if (field == Field::Rh || field == Field::La) {
    w.V = 90 - w.T - w.Rh + w.K;
    s_.form.Text(Field::V) = FormatAngle(w.V);
    if (field == Field::La) s_.form.lblLa = LoadLabel(w.La);
  }
  if (anglesChanged) {
    w.Rh = 90 - w.T + w.K - w.V;
    s_.form.Text(Field::Rh) = FormatAngle(w.Rh);
  }
  CalculateAndPresent();
  if (field == Field::Ht || field == Field::Bw) RefreshFmLimAndPresent();
}

// The linkage of "パラメータ間の連動"; true when it changed the trunk angle.
bool MainController::ApplyLinkage(Field field, const PostureBefore& before) {
  ModelState& m = s_.model;
  switch (field) {
    case Field::T:
    case Field::K:
      RunSegments(m);
      RunPosture(m);
      LoadFollowsShoulder(before);
      return false;
    case Field::Lh:
      LinkLoadHeight(before);
      return true;
    case Field::Ld:
      TrunkForReach(m, Distance(before.shoulder, before.load));
      s_.form.Text(Field::T) = FormatAngle(m.working.T);
      return true;
    case Field::Ht:
      LinkBodyHeight(before);
      return true;
    default:
      return false;
  }
}

// The balance correction of "姿勢の重心補正"; true when it ran.
bool MainController::ApplyBalance(Field field, const PostureBefore& before) {
  switch (field) {
    case Field::K:
      // The knee itself moved: only the ankle rebalances, and the load follows the
      // shoulder of the posture the search left behind.
      BalanceByAnkle(s_.model, before.acgx);
      ShowAngles();
      LoadFollowsShoulder(before);
      return true;
    case Field::T:
      // The trunk's balance correction shows the load position too: the text of a typed
      // distance such as 50.04 takes the display rounding, as the linkage would give it.
      BalanceCorrection(before.acgx);
      ShowLoadPosition();
      return true;
    case Field::Ht:
    case Field::Bw:
      RunSegments(s_.model);
      [[fallthrough]];
    case Field::Lh:
    case Field::Ld:
    case Field::Lw:
      BalanceCorrection(before.acgx);
      return true;
    default:
      return false;
  }
}

// The load keeps its offset from the shoulder.
void MainController::LoadFollowsShoulder(const PostureBefore& before) {
  ParameterSet& w = s_.model.working;
  const Posture& p = s_.model.posture;
  w.Ld = (p.ShoulderPoint.x - p.HipPoint.x) + (before.load.x - before.shoulder.x);
  w.Lh = before.load.y - before.shoulder.y + p.ShoulderPoint.y;
  ShowLoadPosition();
}

void MainController::ShowLoadPosition() {
  s_.form.Text(Field::Ld) = FormatLengthCm(s_.model.working.Ld);
  s_.form.Text(Field::Lh) = FormatLengthCm(s_.model.working.Lh);
}

// The trunk straightens or bends so that the shoulder rises as much as the load.
void MainController::LinkLoadHeight(const PostureBefore& before) {
  ParameterSet& w = s_.model.working;
  const ParameterSet& prev = s_.model.previous;
  const double l = Distance(before.hip, before.shoulder);
  const double c = CosDeg(prev.T) + (w.Lh - prev.Lh) / l;
  w.T = c > 0.9999 ? 0 : c < -0.9999 ? 180 : ArcCosDeg(c);
  w.Ld = (before.load.x - before.hip.x) + l * (SinDeg(w.T) - SinDeg(prev.T));
  s_.form.Text(Field::T) = FormatAngle(w.T);
  s_.form.Text(Field::Ld) = FormatLengthCm(w.Ld);
}

// A taller or shorter body: the weight scales with the square of the height, the part
// of the load distance that comes from the body with the height, and the trunk finds the
// angle that keeps the shoulder at the old arm's reach from the load.
void MainController::LinkBodyHeight(const PostureBefore& before) {
  ModelState& m = s_.model;
  ParameterSet& w = m.working;
  const ParameterSet& prev = m.previous;
  const double r0 = Distance(before.shoulder, before.load);
  const double e =
      std::abs(before.ld) >= 1e-4 ? (before.shoulder.x - before.hip.x) / before.ld : 0;
  const double r = w.Ht / prev.Ht;
  w.Bw = prev.Bw * r * r;
  s_.form.Text(Field::Bw) = FormatTenth(w.Bw);
  w.Ld = prev.Ld * (1 - e) + prev.Ld * e * r;
  const double l = Distance(before.hip, before.shoulder) * r;
  const double f = before.hip.y * r - w.Lh;
  TrunkForHeight(m, -2 * w.Ld * l, 2 * f * l, l * l + w.Ld * w.Ld + f * f - r0 * r0);
  w.Rh = 90 - w.T + w.K - w.V;
  s_.form.Text(Field::Ld) = FormatLengthCm(w.Ld);
  s_.form.Text(Field::T) = FormatAngle(w.T);
  s_.form.Text(Field::Rh) = FormatAngle(w.Rh);
}

// Keeps ACGx where it was before the click: with a bent knee by the ankle and the knee
// together, with a straight knee by the ankle alone.
void MainController::BalanceCorrection(double x0) {
  ModelState& m = s_.model;
  if (m.working.K < 180) {
    BalanceByKneeAndAnkle(m, x0);
  } else {
    BalanceByAnkle(m, x0);
  }
  ShowAngles();
}

void MainController::ShowAngles() {
  const ParameterSet& w = s_.model.working;
  s_.form.Text(Field::K) = FormatAngle(w.K);
  s_.form.Text(Field::V) = FormatAngle(w.V);
  s_.form.Text(Field::Rh) = FormatAngle(90 - w.T + w.K - w.V);
}

}  // namespace lumbatec
