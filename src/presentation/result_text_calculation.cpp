// 【４】 Values the calculation went through: the lumbar model's weights, distances,
// moment arms and angles, the ground contacts, and the neck's inclinations. The screen puts
// a long name on its own line with the value under it; paper keeps both on one line.
#include <cmath>

#include "model/loads.h"
#include "presentation/number_format.h"
#include "presentation/result_text_contact.h"
#include "presentation/result_text_sections.h"

namespace lumbatec {
namespace {

// The value under its name on the screen ("    =12.3cm"), after it on paper ("... =12.3cm").
constexpr Wrap kValueBelow{"    ", " "};

void LumbarModelLines(const ModelState& m, ReportLines& out) {
  const LoadValues& l = m.loads;
  out.Line(out.Pick("・両腕を含むL5/S1より上の体の重量Uw", "・L5/S1より上の部分の体の重量Uw"),
           kValueBelow, "=", Dec1{l.Uw}, "kg");
  out.Line("・Uwの重心のL5/S1からの水平距離B", kValueBelow, "=", Dec1{l.B * 100}, "cm");
  out.Line("・L5/S1から荷物重心までの水平距離Ld1", kValueBelow, "=", Dec1{l.Ld1 * 100}, "cm");
  out.Line("・足関節から荷物重心までの水平距離Ld2", kValueBelow, "=", Dec1{l.Ld2 * 100}, "cm");
  out.Line("・脊柱起立筋のモーメントアームE =", Dec1{kE * 100}, "cm");
  out.Line("・腹直筋のモーメントアームEab =", Dec1{kEab * 100}, "cm");
  out.Line("・L5/S1まわりの体重と荷物によるモーメント", Wrap{"    "},
           "M(L5/S1) =", Dec3{l.ML5S1 / 1000}, "kNm");
  out.Empty();
  out.Line("・腹圧力Fa =", Dec1{l.Fa}, "N");
  out.Line("・腹圧力のモーメントアームD =", Dec1{l.D * 100}, "cm");
  out.Empty();
}

// Paper writes the angle Ra - 40 with the pattern ".0": no zero before the point.
std::string TiltText(double degrees, const ReportLines& out) {
  return out.OnScreen() ? FormatFixed(degrees, 1) : FormatFixedNoLeadingZero(degrees, 1);
}

void AngleLines(const ModelState& m, ReportLines& out) {
  const Posture& p = m.posture;
  out.Line("・S1面の水平方向に対する傾きRa", kValueBelow, "=", Dec1{p.Ra}, "度");
  out.Line("・[股関節－L5/S1]の鉛直方向に対する傾き", kValueBelow,
           "Ra-40 =", TiltText(p.Ra - 40, out), "度");
  out.Line("・[L5/S1－肩]の鉛直方向に対する傾き", out.Pick("Tu", "T1"), kValueBelow, "=",
           Dec1{p.Tu}, "度");
  out.Line("・[股関節－肩－肘]のなす角Sa", kValueBelow, "=", Dec1{m.working.Sa}, "度");
  out.Line("・肘屈曲角Ea =", Dec1{m.working.Ea}, "度");
  out.Empty();
}

// Sitting: the contact's share of the upper body and its moment about the hip joint.
void SittingContactLines(const ModelState& m, const ReportCase& rc, ReportLines& out) {
  const double gpx2 = m.posture.Contact2Point.x;
  out.Line("・第２接地点－上半身重心間距離 =", Dec1{std::fabs(m.bodies.UpperBody.X - gpx2) * 100},
           "cm");
  if (rc.contactInUse) {
    out.Line("・第２接地点にかかる上半身分の合力 =", Dec1{CalcContactForce(m.contacts)}, "N");
    out.Line("・接地点にかかる股関節まわりモーメント =", Dec1{CalcContactMomentAboutHip(m)}, "Nm");
  } else {
    out.Line("・第２接地点にかかる上半身分の合力 =", "0N (未使用)");
    out.Line("・接地点にかかる股関節まわりモーメント =", "0Nm (未使用)");
  }
  out.Empty();
}

// Standing: the contact's share of the whole body and its moment about the first contact.
void StandingContactLines(const ModelState& m, const ReportCase& rc, ReportLines& out) {
  const std::string_view moment = "・第２接地点の第１接地点まわりのモーメント";
  if (rc.contactInUse) {
    out.Line("・第２接地点にかかる合力 =", Dec1{CalcContactForce(m.contacts)}, "N");
    out.Line(moment, kValueBelow, "=", Dec1{CalcContactMomentAboutFirstContact(m)}, "Nm");
  } else {
    out.Line("・第２接地点にかかる合力 =", "0N (未使用)");
    out.Line(moment, kValueBelow, "=", " 0Nm (未使用)");
  }
  if (out.OnScreen()) out.Empty();
}

// The distances between a contact and a centre of gravity are unsigned: the positions
// themselves carry the side. On the screen the standing contact and the back rest each end
// with an empty line; paper ends the whole block with one in every case.
void ContactLines(const ModelState& m, const ReportCase& rc, ReportLines& out) {
  const double acgx = m.working.results.ACGx;
  const double gpx1 = m.posture.Contact1Point.x;
  const double gpx2 = m.posture.Contact2Point.x;
  out.Line("・第１接地点位置GPx1 =", Dec1{gpx1 * 100}, "cm");
  out.Line("・第１接地点－重心間距離 =", Dec1{std::fabs(acgx - gpx1) * 100}, "cm");
  if (rc.secondContact) {
    out.Line("・第２接地点位置GPx2 =", Dec1{gpx2 * 100}, "cm");
    out.Line("・第２接地点－重心間距離 =", Dec1{std::fabs(acgx - gpx2) * 100}, "cm");
    if (rc.standing) {
      StandingContactLines(m, rc, out);
    } else {
      SittingContactLines(m, rc, out);
    }
  }
  if (m.working.GPoint2 == 0 && rc.backRestActive) {
    out.Line("・背もたれにかかる合力 =", Dec1{CalcContactForce(m.contacts)}, "N");
    if (out.OnScreen()) out.Empty();
  }
  if (out.OnPaper()) out.Empty();
}

// The screen leaves two empty lines before the neck, paper one.
void LumbarForceLines(const Results& r, ReportLines& out) {
  out.Line("・腰部椎間板圧迫力Fc =", Dec3{r.Fc / 1000}, "kN");
  out.Line("・腰部椎間板剪断力Fs =", Dec3{r.Fs / 1000}, "kN");
  out.Line("・脊柱起立筋筋力Fm =", Dec3{r.Fm / 1000}, "kN");
  out.Line("・腹直筋筋力Fmab =", Dec3{r.Fmab / 1000}, "kN");
  out.Empty();
  if (out.OnScreen()) out.Empty();
}

void NeckLines(const ModelState& m, ReportLines& out) {
  const ParameterSet& w = m.working;
  const double gaze = w.T + w.Nk;
  out.Line("・頸関節面の鉛直方向に対する傾き =", Dec1{w.T + m.posture.TrunkOffset + 15}, "度");
  out.Line("・視線の水平方向に対する傾き =", Dec1{gaze}, "度");
  if (gaze > -0.1 && gaze < 0.1) {
    out.Line("　　　（水平の視線）");
  } else if (gaze < 0.1) {
    out.Line("　　（上向きの視線）");
  } else {
    out.Line("　　（下向きの視線）");
  }
  out.Line("・頸まわりの筋のモーメントアーム =", Dec1{kNeckArm * 100}, "cm");
  out.Empty();
  out.Empty();
}

}  // namespace

void AppendCalculation(const ModelState& m, const ReportCase& rc, ReportLines& out) {
  out.Heading("【４】計算過程で利用された数値");
  LumbarModelLines(m, out);
  AngleLines(m, out);
  ContactLines(m, rc, out);
  LumbarForceLines(m.working.results, out);
  NeckLines(m, out);
}

}  // namespace lumbatec
