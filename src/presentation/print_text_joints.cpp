// 【５】 Joint moments and capacities on paper: the same four joint lists as on the screen,
// each note on one line.
#include <string_view>

#include "presentation/print_text_sections.h"
#include "presentation/result_text_words.h"

namespace lumbatec {
namespace {

using WordOf = std::string_view (*)(double moment);

// One printed row: a label, a pointer to the JointValues member that the row reads, and a
// direction word. The member pointer lets one row sequence serve the moment, strength, acceptance
// and %MVC lists alike.
struct JointRow {
  std::string_view label;
  double JointValues::*field;
  // Null only for the total row, which has no direction.
  WordOf word;  // the direction word of the joint's moment
};

// Calls row(JointRow) for every joint of a list in order; with a total, ends with it.
template <typename RowFn>
void ForEachJoint(const ReportCase& rc, bool withTotal, RowFn row) {
  row(JointRow{"　１）頸(C7/T1) =", &JointValues::Head, FlexionWord});
  row(JointRow{"　２）肘関節 =", &JointValues::Elbow, FlexionWord});
  // One-sided cases add the ElbowL and ElbowG rows under the elbow; the shoulder below does the
  // same.
  if (rc.oneSided) {
    row(JointRow{"　　　　荷物側 =", &JointValues::ElbowL, FlexionWord});
    row(JointRow{"　　　　接地側 =", &JointValues::ElbowG, FlexionWord});
  }
  row(JointRow{"　３）肩関節 =", &JointValues::Shoulder, FlexionWord});
  if (rc.oneSided) {
    row(JointRow{"　　　　荷物側 =", &JointValues::ShoulderL, FlexionWord});
    row(JointRow{"　　　　接地側 =", &JointValues::ShoulderG, FlexionWord});
  }
  row(JointRow{"　４）L5/S1 =", &JointValues::L5S1, ExtensionWord});
  row(JointRow{"　５）股関節 =", &JointValues::Hip, ExtensionWord});
  // Knee and ankle rows appear only when standing. They move the total's number from ６ to ８, and
  // each list's note names 1～5 or 1～7 to match.
  if (rc.standing) {
    row(JointRow{"　６）膝関節 =", &JointValues::Knee, FlexionWord});
    row(JointRow{"　７）足関節 =", &JointValues::Ankle, PlantarWord});
  }
  if (withTotal) {
    row(JointRow{rc.standing ? "　８）トータル =" : "　６）トータル =", &JointValues::Total,
                 nullptr});
  }
}

void MomentList(const JointValues& mom, const ReportCase& rc, PrintLines& out) {
  out.Line("・各関節まわりのモーメント(Nm)");
  ForEachJoint(rc, true, [&](const JointRow& j) {
    const double v = mom.*j.field;
    // The value is read once through the member pointer and handed to the word function, so the
    // word follows the sign of the printed number. The total gets an empty part instead.
    out.Line(j.label, Dec1{v}, j.word ? j.word(v) : std::string_view());
  });
  out.Line(kPaperIndent, rc.standing ? "注１）2,3,5,6,7は片関節のみの値です。"
                                     : "注１）2,3,5は片関節のみの値です。");
  out.Line(kPaperIndent, "注２）トータルは左右あわせた全関節モーメントの絶対値の合計です。");
  out.Empty();
}

void StrengthList(const Capacity& c, const ReportCase& rc, PrintLines& out) {
  out.Line("・各関節まわりの最大モーメントのM±SD(Nm)");
  // Strengths have no total row, so the list stops after the last joint.
  ForEachJoint(rc, false, [&](const JointRow& j) {
    out.Line(j.label, Dec1{c.StrengthMean.*j.field}, "±", Dec1{c.StrengthSD.*j.field});
  });
  out.Line(kPaperIndent, "注）1,4以外は片関節のみの値です。");
  out.Empty();
  // MAgf is a fraction: 0.85 prints as 85.0 %.
  out.Line("・筋力の年齢による低下係数MAgf =", Dec1{c.MAgf * 100}, "%");
  out.Empty();
}

void AcceptanceList(const JointValues& p, const ReportCase& rc, PrintLines& out) {
  out.Line("・各関節まわりのモーメントの受容率(%)");
  // Acceptances are fractions: 0.734 prints as 73.4.
  ForEachJoint(rc, true, [&](const JointRow& j) { out.Line(j.label, Dec1{p.*j.field * 100}); });
  out.Line(kPaperIndent, rc.standing ? "注）トータルは、1～7の関節のうちの最低値です。"
                                     : "注）トータルは、1～5の関節のうちの最低値です。");
  out.Empty();
}

void DemandList(const JointValues& mvc, const JointValues& ttm, const ReportCase& rc,
                PrintLines& out) {
  out.Line("・姿勢保持に必要な筋力%MVCと保持可能時間");
  ForEachJoint(rc, true, [&](const JointRow& j) {
    // %MVC is already a percentage and is printed as it stands. The holding time is worded by
    // HoldingTimeText.
    out.Line(j.label, Dec1{mvc.*j.field}, "%, ", HoldingTimeText(ttm.*j.field));
  });
  out.Line(rc.standing
               ? "　　　注）トータルは、%MVCは1～7の最高値、保持可能時間は最低値で示しています。"
               : "　　　注）トータルは、%MVCは1～5の最高値、保持可能時間は最低値で示しています。");
  out.Empty();
}

}  // namespace

// The four lists follow in this fixed order, each ending with an empty line.
void AppendPrintJoints(const ModelState& m, const ReportCase& rc, PrintLines& out) {
  const Results& r = m.working.results;
  out.Line("【５】関節まわりのモーメント");
  out.Empty();
  MomentList(r.Mom, rc, out);
  StrengthList(m.capacity, rc, out);
  AcceptanceList(r.MomP, rc, out);
  DemandList(r.MomMVC, r.MomTTM, rc, out);
}

}  // namespace lumbatec
