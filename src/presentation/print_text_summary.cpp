// 【１】 The result summary on paper: each judgement on one line where the screen's narrow
// text box needs two.
#include "presentation/print_text_sections.h"
#include "presentation/result_text_words.h"

namespace lumbatec {
namespace {

// Limits are in newtons and are printed in kN with three decimals: 3400 prints as 3.400.
void LimitLines(double limit, bool over, PrintLines& out) {
  if (over) {
    out.Line(kPaperIndent, "許容限界値 ", Dec3{limit / 1000}, "kN を超えています！");
    out.Line(kPaperIndent, "何らかの改善が必要です.");
  } else {
    out.Line(kPaperIndent, "許容限界値 ", Dec3{limit / 1000}, "kN は超えていません.");
  }
}

// Unlike the screen, the paper judges Fm against its limit whatever the moment about L5/S1.
void LumbarLines(const Results& r, PrintLines& out) {
  out.Line("・腰部椎間板圧迫力Fc =", Dec3{r.Fc / 1000}, "kN");
  // The test is strict, so a force exactly at its limit is reported as not exceeding it.
  LimitLines(r.FcLim, r.Fc > r.FcLim, out);
  out.Empty();
  out.Line("・腰部椎間板剪断力Fs =", Dec3{r.Fs / 1000}, "kN");
  out.Empty();
  out.Line("・脊柱起立筋筋力Fm =", Dec3{r.Fm / 1000}, "kN");
  LimitLines(r.FmLim, r.Fm > r.FmLim, out);
  out.Empty();
  out.Line("・腹直筋筋力Fmab =", Dec3{r.Fmab / 1000}, "kN");
  out.Empty();
}

// The centre of gravity against the feet; the upper body's centre is not printed.
void BalanceLines(const ModelState& m, const ReportCase& rc, PrintLines& out) {
  const double acgx = m.working.results.ACGx;
  const SegmentTable& s = m.segments;
  out.Line("・重心位置ACGx =", Dec1{acgx * 100}, "cm");
  // The foot range is printed and checked only when standing with no second contact.
  if (rc.standing && !rc.secondContact) {
    // FootRear is a distance behind the ankle in metres, printed as a negative value in cm: 0.05
    // prints as -5.0.
    out.Line("　　（ 0cmは足関節位置。＋は前方。転倒しないためには、", Dec1{s.FootRear * -100},
             "～", Dec1{s.FootFront * 100}, "cm内にあること）");
    // Both bounds are inclusive, so a centre exactly at the heel or the toe gives no warning.
    if (acgx < -s.FootRear || acgx > s.FootFront) {
      out.LineAt(1000, "　　重心がずれて転倒の危険があります。");
    }
  } else {
    out.Line("　　（ 0cmは足関節位置。＋は前方）");
  }
  out.Empty();
}

// The 3.4 kN criterion asks 70 % of the population to cope, the other two 84 %.
bool AcceptanceGood(int criterion, double acceptance) {
  // The test is strict, so exactly 70 % is judged "しか対応できません". Any other criterion value is never
  // judged good.
  if (criterion == kCriterion34kN) return acceptance * 100 > 70;
  if (criterion == kCriterionJager || criterion == kCriterionGenaidy) {
    return acceptance * 100 > 84;
  }
  return false;
}

void TotalLines(const ModelState& m, PrintLines& out) {
  const Results& r = m.working.results;
  out.Line("・姿勢保持に必要なトータルの関節モーメント =", Dec3{r.Mom.Total / 1000}, "kNm");
  if (AcceptanceGood(m.CompressionCriterion, r.MomP.Total)) {
    out.Line("　　この姿勢は ", Dec1{r.MomP.Total * 100}, "% の人が対応できます。");
  } else {
    out.Line("　　この姿勢は ", Dec1{r.MomP.Total * 100}, "% の人しか対応できません。");
  }
  out.Empty();
  const std::string_view head = "・姿勢保持に必要な筋力%MVCと保持可能時間 =";
  // From 20 minutes on, the time is replaced by "20分以上".
  if (r.MomTTM.Total >= 20) {
    out.Line(head, Dec1{r.MomMVC.Total}, " %", "  (20分以上)");
  } else {
    out.Line(head, Dec1{r.MomMVC.Total}, " %", "  (", Dec1{r.MomTTM.Total}, "分)");
  }
  // Both thresholds are exclusive, and at most one of the two remarks can appear.
  if (r.MomMVC.Total > 50) {
    out.Line("　　要求される筋力が最大筋力の50%を超えているので、短時間しか保持できません。");
  }
  if (r.MomMVC.Total < 5) {
    out.Line("　　要求される筋力は最大筋力の5％以下と低いので、長時間の保持が可能です。");
  }
}

void FrictionLines(double frc, PrintLines& out) {
  out.Empty();
  const std::string_view head = "・足が滑らないために必要な最大静止摩擦係数Frc";
  // Above 1 the coefficient itself is not printed, only the certain slip.
  if (frc > 1) {
    out.Line(head);
    out.Line(kPaperIndent, "Frc>1なので必ず滑ります！");
    return;
  }
  out.Line(head, " =", Dec3{frc});
  // For example, 0.95 warns of slipping without special care, 0.7 warns about wet floors or shoes,
  // and 0.5 adds no remark.
  if (frc > 0.9) {
    out.Line(kPaperIndent, "特別の工夫をしないとスリップします。");
  } else if (frc > 0.5) {
    out.Line(kPaperIndent, "床が濡れていたり靴が滑りやすいとスリップします。");
  }
}

void NeckLines(const Results& r, PrintLines& out) {
  out.Empty();
  out.Line("・頸部関節C7/T1圧迫力Fcnk =", Dec1{r.Fcnk}, "N");
  out.Line("・頸部関節C7/T1まわりモーメント =", Dec1{r.Mom.Head}, "Nm", FlexionWord(r.Mom.Head));
  out.Line("　　　　　　　 モーメント受容率 =", Dec1{r.MomP.Head * 100}, "%");
  out.Line("・頸部保持必要筋力Fmnk =", Dec1{r.Fmnk}, "N (", Dec1{r.MomMVC.Head}, "%MVC)");
  // Same 20-minute cut-off as the total's holding time.
  if (r.MomTTM.Head >= 20) {
    out.Line("　　　　　保持可能時間 =", "20分以上");
  } else {
    out.Line("　　　　　保持可能時間 =", Dec1{r.MomTTM.Head}, "分");
  }
  // Two empty lines close the section.
  out.Empty();
  out.Empty();
}

}  // namespace

void AppendPrintSummary(const ModelState& m, const ReportCase& rc, PrintLines& out) {
  out.Line("【１】結果の要約");
  out.Empty();
  LumbarLines(m.working.results, out);
  BalanceLines(m, rc, out);
  TotalLines(m, out);
  // Friction is judged only for standing postures.
  if (rc.standing) FrictionLines(m.working.results.Frc, out);
  NeckLines(m.working.results, out);
}

}  // namespace lumbatec
