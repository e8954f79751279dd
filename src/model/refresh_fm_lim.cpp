#include "model/refresh_fm_lim.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "model/number_text.h"
#include "model/run_model.h"
#include "model/searches.h"

namespace lumbatec {
namespace {

// Sets up the upright test posture on the controls and the working set.
void SetUprightTestPosture(InputForm& form, ModelState& m) {
  form.standing = true;
  form.Text(Field::Nk) = "0";
  form.Text(Field::T) = "0";
  form.Text(Field::Rh) = "180";
  form.Text(Field::K) = "180";
  form.Text(Field::V) = "90";
  form.Text(Field::Lw) = FormatSignificant15(m.working.Lmax);
  form.Text(Field::Ld) = "0";
  form.Text(Field::Lh) = "0";
  form.Text(Field::La) = "0";
  m.working.Sa = 0;
  m.working.Ea = 180;
  form.cmbGP1.index = 0;
  form.cmbGP2.index = 0;
}

// Runs the test and returns Fm in the inclined test posture; none when the controls that
// the test does not set (age, height, weight, back strength) are invalid.
std::optional<double> RunBackStrengthTest(InputForm& form, ModelState& m) {
  SetUprightTestPosture(form, m);
  ParameterSet& w = m.working;

  // Upright, with the load where straight hanging arms hold it. The box shows the
  // height; the working set keeps it unrounded.
  if (!ReadInputs(form, m).Valid()) return std::nullopt;
  RunSegments(m);
  RunPosture(m);
  const double lh = m.posture.ShoulderPoint.y - m.segments.UpperArmLen - m.segments.ForearmGrip;
  form.Text(Field::Lh) = FormatSignificant15(lh * 100);

  if (!ReadInputs(form, m).Valid()) return std::nullopt;
  w.Lh = lh;
  RunSegments(m);
  RunPosture(m);
  RunCentresOfGravity(m);
  RunContactForces(m);
  RunLoads(m);
  const double uprightAcgx = w.results.ACGx;
  const double dx0 = m.posture.LoadPoint.x - m.posture.ShoulderPoint.x;
  const double y0 = m.posture.LoadPoint.y;
  const double s0 = m.posture.ShoulderPoint.y;

  // Inclined to 30 degrees, the load moving with the shoulder.
  form.Text(Field::T) = "30";
  if (!ReadInputs(form, m).Valid()) return std::nullopt;
  w.Lh = lh;
  RunSegments(m);
  RunPosture(m);
  w.Ld = dx0 + (m.posture.ShoulderPoint.x - m.posture.HipPoint.x);
  w.Lh = y0 - s0 + m.posture.ShoulderPoint.y;
  form.Text(Field::Ld) = FormatLengthCm(w.Ld);
  form.Text(Field::Lh) = FormatLengthCm(w.Lh);

  // Rebalanced on the ankle over the upright centre of gravity.
  BalanceByAnkle(m, uprightAcgx);
  w.Rh = LinkedHipAngle(w);
  form.Text(Field::K) = FormatAngle(w.K);
  form.Text(Field::V) = FormatAngle(w.V);
  form.Text(Field::Rh) = FormatAngle(w.Rh);

  RunSegments(m);
  RunPosture(m);
  RunLoads(m);
  RunCentresOfGravity(m);
  return m.loads.Fm;
}

}  // namespace

std::string FmLimCaption(double fm) {
  const double newtons = std::nearbyint(fm);
  char buf[400];
  std::to_chars_result written;
  if (std::abs(newtons) <= std::numeric_limits<float>::max()) {
    written = std::to_chars(buf, buf + sizeof buf, static_cast<float>(newtons) / 1000.0f);
  } else {
    written = std::to_chars(buf, buf + sizeof buf, newtons / 1000);  // beyond single precision
  }
  return "Fmlim = " + std::string(buf, written.ec == std::errc() ? written.ptr : buf) + "kN";
}

InputCheck RefreshFmLim(InputForm& form, ModelState& m) {
  const InputForm kept = form;
  const double keptSa = m.working.Sa, keptEa = m.working.Ea;

  const std::optional<double> fm = RunBackStrengthTest(form, m);
  std::string caption = form.lblFmLim;
  if (fm) {
    m.FmLim = *fm;
    caption = FmLimCaption(*fm);
  }

  // Put back every kept control; the back-rest box is enabled only when sitting.
  form = kept;
  form.lblFmLim = caption;
  form.chkBackRest.enabled = !form.standing;
  m.working.Sa = keptSa;
  m.working.Ea = keptEa;

  const InputCheck check = ReadInputs(form, m);
  if (!check.Valid()) return check;
  CopyInputFields(m.working, m.previous);
  RunModel(m);
  return check;
}

InputCheck CalculateWithFmLim(InputForm& form, ModelState& m) {
  const InputCheck check = ReadInputs(form, m);
  if (!check.Valid()) return check;
  CopyInputFields(m.working, m.previous);
  RunModel(m);
  return RefreshFmLim(form, m);
}

}  // namespace lumbatec
