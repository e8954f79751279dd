// 【５】 Joint moments and capacities: four lists of the same joints (neck, elbow and
// shoulder with their load and contact sides when one arm rests on a support, L5/S1, hip,
// and knee and ankle only when standing), each with its notes, which paper prints on one
// line each and keeps on one page.
#include <string_view>

#include "presentation/result_text_sections.h"
#include "presentation/result_text_words.h"

namespace lumbatec {
namespace {

using WordOf = std::string_view (*)(double moment);

struct JointRow {
  std::string_view label;
  double JointValues::*field;
  WordOf word;  // the direction word of the joint's moment
};

// Calls row(JointRow) for every joint of a list in order; with a total, ends with it.
template <typename RowFn>
void ForEachJoint(const ReportCase& rc, bool withTotal, RowFn row) {
  row(JointRow{"　１）頸(C7/T1) =", &JointValues::Head, FlexionWord});
  row(JointRow{"　２）肘関節 =", &JointValues::Elbow, FlexionWord});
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
  if (rc.standing) {
    row(JointRow{"　６）膝関節 =", &JointValues::Knee, FlexionWord});
    row(JointRow{"　７）足関節 =", &JointValues::Ankle, PlantarWord});
  }
  if (withTotal) {
    row(JointRow{rc.standing ? "　８）トータル =" : "　６）トータル =", &JointValues::Total,
                 nullptr});
  }
}

// The indent of the notes under a list: two full-width spaces on the screen.
std::string_view NoteIndent(const ReportLines& out) { return out.Pick("　　", kPaperIndent); }

void MomentList(const JointValues& mom, const ReportCase& rc, ReportLines& out) {
  out.BeginBlock();
  out.Line("・各関節まわりのモーメント(Nm)");
  ForEachJoint(rc, true, [&](const JointRow& j) {
    const double v = mom.*j.field;
    out.Line(j.label, Dec1{v}, j.word ? j.word(v) : std::string_view());
  });
  out.Line(NoteIndent(out), rc.standing ? "注１）2,3,5,6,7は片関節のみの値です。"
                                        : "注１）2,3,5は片関節のみの値です。");
  out.Line(NoteIndent(out), "注２）トータルは左右あわせた",
           out.Pick("絶対値合", "全関節モーメントの絶対値の合"), Wrap{"　　　　　"}, "計です。");
  out.EndBlock();
  out.Empty();
}

void StrengthList(const Capacity& c, const ReportCase& rc, ReportLines& out) {
  out.BeginBlock();
  out.Line("・各関節まわりの最大モーメントのM±SD(Nm)");
  ForEachJoint(rc, false, [&](const JointRow& j) {
    out.Line(j.label, Dec1{c.StrengthMean.*j.field}, "±", Dec1{c.StrengthSD.*j.field});
  });
  out.Line(NoteIndent(out), "注）1,4以外は片関節のみの値です。");
  out.EndBlock();
  out.Empty();
  out.Line("・筋力の年齢による低下係数MAgf =", Dec1{c.MAgf * 100}, "%");
  out.Empty();
}

// The joints a total is taken over, as the notes name them.
std::string_view TotalRange(const ReportCase& rc) { return rc.standing ? "1～7" : "1～5"; }

void AcceptanceList(const JointValues& p, const ReportCase& rc, ReportLines& out) {
  out.BeginBlock();
  out.Line("・各関節まわりのモーメントの受容率(%)");
  ForEachJoint(rc, true, [&](const JointRow& j) { out.Line(j.label, Dec1{p.*j.field * 100}); });
  out.Line(out.Pick("　　　", kPaperIndent), "注）トータルは、", TotalRange(rc),
           out.Pick("の最低値で示し", "の関節のうちの最低値です。"));
  if (out.OnScreen()) out.Line("　　　　　ています。");
  out.EndBlock();
  out.Empty();
}

void DemandList(const JointValues& mvc, const JointValues& ttm, const ReportCase& rc,
                ReportLines& out) {
  out.BeginBlock();
  out.Line("・姿勢保持に必要な筋力%MVCと保持可能時間");
  ForEachJoint(rc, true, [&](const JointRow& j) {
    out.Line(j.label, Dec1{mvc.*j.field}, "%, ", HoldingTimeText(ttm.*j.field));
  });
  const Wrap next{"　　　　　"};
  out.Line("　　　注）トータルは、%MVCは", TotalRange(rc), "の最高値、", next,
           "保持可能時間は最低値で示してい", next, "ます。");
  out.EndBlock();
  out.Empty();
}

}  // namespace

void AppendJoints(const ModelState& m, const ReportCase& rc, ReportLines& out) {
  const Results& r = m.working.results;
  out.Heading("【５】関節まわりのモーメント");
  MomentList(r.Mom, rc, out);
  StrengthList(m.capacity, rc, out);
  AcceptanceList(r.MomP, rc, out);
  DemandList(r.MomMVC, r.MomTTM, rc, out);
}

}  // namespace lumbatec
