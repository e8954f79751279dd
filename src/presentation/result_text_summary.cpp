// 【１】 The result summary: each value with its judgement and advice. The screen's narrow
// text box breaks several entries over two or three lines that paper prints on one.
#include "presentation/result_text_sections.h"
#include "presentation/result_text_words.h"

namespace lumbatec {
namespace {

// The indent of the judgements and advice under a value.
std::string_view JudgementIndent(const ReportLines& out) {
  return out.Pick("      ", kPaperIndent);
}

void LimitLines(double limit, bool over, ReportLines& out) {
  const std::string_view indent = JudgementIndent(out);
  const std::string_view space = out.Pick("", " ");
  out.Line(indent, "許容限界値", space, Dec3{limit / 1000}, "kN", space,
           over ? "を超えています！" : "は超えていません.");
  if (over) out.Line(indent, "何らかの改善が必要です.");
}

void LumbarLines(const ModelState& m, ReportLines& out) {
  const Results& r = m.working.results;
  out.Line("・腰部椎間板圧迫力Fc =", Dec3{r.Fc / 1000}, "kN");
  LimitLines(r.FcLim, r.Fc > r.FcLim, out);
  out.Empty();
  out.Line("・腰部椎間板剪断力Fs =", Dec3{r.Fs / 1000}, "kN");
  out.Empty();
  out.Line("・脊柱起立筋筋力Fm =", Dec3{r.Fm / 1000}, "kN");
  // On the screen a moment that does not bend the trunk forward asks nothing of the back
  // muscle; paper judges Fm against its limit whatever the moment.
  LimitLines(r.FmLim, r.Fm > r.FmLim && (out.OnPaper() || m.loads.ML5S1 > 0), out);
  out.Empty();
  out.Line("・腹直筋筋力Fmab =", Dec3{r.Fmab / 1000}, "kN");
  out.Empty();
}

// The upper body's centre, which the screen adds when the feet are not the reference.
void UpperBodyCentreLines(const ModelState& m, ReportLines& out) {
  if (m.working.GPoint2 > 0) {
    out.Line("・上半身＋荷物のみの重心位置ACGux =", Dec1{m.bodies.ACGux * 100}, "cm");
    out.Line("　　（ 0cmは股関節位置。＋は前方）");
  } else if (m.working.GPoint2 == 0) {
    out.Line("・上半身＋荷物のみの重心位置ACGbux =", Dec1{m.bodies.ACGbux * 100}, "cm");
    out.Line("　　（ 0cmはL5/S1位置。＋は前方）");
  }
}

void BalanceLines(const ModelState& m, const ReportCase& rc, ReportLines& out) {
  const double acgx = m.working.results.ACGx;
  const SegmentTable& s = m.segments;
  out.Line("・重心位置ACGx =", Dec1{acgx * 100}, "cm");
  if (rc.standing && !rc.secondContact) {
    const Wrap next{"　　　 "};
    out.Line("　　（ 0cmは足関節位置。＋は前方。転倒し", next, "ないためには、",
             Dec1{s.FootRear * -100}, "～", Dec1{s.FootFront * 100}, "cm内", next, "にあること）");
    if (acgx < -s.FootRear || acgx > s.FootFront) {
      out.PaperLineAt(1000, "　　重心がずれて転倒の危険があります。");
    }
  } else {
    out.Line("　　（ 0cmは足関節位置。＋は前方）");
    if (out.OnScreen()) UpperBodyCentreLines(m, out);
  }
  out.Empty();
}

// The 3.4 kN criterion asks 70 % of the population to cope, the other two 84 %.
bool AcceptanceGood(int criterion, double acceptance) {
  if (criterion == kCriterion34kN) return acceptance * 100 > 70;
  if (criterion == kCriterionJager || criterion == kCriterionGenaidy) {
    return acceptance * 100 > 84;
  }
  return false;
}

void TotalLines(const ModelState& m, ReportLines& out) {
  const Results& r = m.working.results;
  const Wrap value{"      ", " "};
  const std::string_view space = out.Pick("", " ");
  out.Line("・姿勢保持に必要なトータルの関節モーメント", value, "=", Dec3{r.Mom.Total / 1000},
           "kNm");
  out.Line("　　この姿勢は", space, Dec1{r.MomP.Total * 100}, "%", space,
           AcceptanceGood(m.CompressionCriterion, r.MomP.Total) ? "の人が対応できます。"
                                                                : "の人しか対応できません。");
  out.Empty();
  out.Line("・姿勢保持に必要な筋力%MVCと保持可能時間", value, "=", Dec1{r.MomMVC.Total}, " %",
           "  (", HoldingTimeText(r.MomTTM.Total), ")");
  const Wrap advice{"　　"};
  if (r.MomMVC.Total > 50) {
    out.Line("　　要求される筋力が最大筋力の50%を超え", advice,
             "ているので、短時間しか保持できません。");
  }
  if (r.MomMVC.Total < 5) {
    out.Line("　　要求される筋力は最大筋力の5％以下と", advice,
             "低いので、長時間の保持が可能です。");
  }
}

void FrictionLines(double frc, ReportLines& out) {
  const std::string_view indent = JudgementIndent(out);
  out.Empty();
  if (frc > 1) {
    out.Line("・足が滑らないために必要な最大静止摩擦係数", out.Pick("", "Frc"));
    out.Line(indent, out.Pick("Frc>1なので必ずスリップします！", "Frc>1なので必ず滑ります！"));
    return;
  }
  out.Line("・足が滑らないために必要な最大静止摩擦係数", Wrap{indent}, "Frc =", Dec3{frc});
  if (frc > 0.9) {
    out.Line(indent, "特別の工夫をしないとスリップします。");
  } else if (frc > 0.5) {
    out.Line(indent, "床が濡れていたり靴が滑りやすいと", Wrap{indent}, "スリップします。");
  }
}

void NeckLines(const Results& r, ReportLines& out) {
  out.Empty();
  out.Line("・頸部関節C7/T1圧迫力Fcnk =", Dec1{r.Fcnk}, "N");
  out.Line("・頸部関節C7/T1まわりモーメント =", Dec1{r.Mom.Head}, "Nm", FlexionWord(r.Mom.Head));
  out.Line("　　　　　　　 モーメント受容率 =", Dec1{r.MomP.Head * 100}, "%");
  out.Line("・頸部保持必要筋力Fmnk =", Dec1{r.Fmnk}, "N (", Dec1{r.MomMVC.Head}, "%MVC)");
  out.Line("　　　　　保持可能時間 =", HoldingTimeText(r.MomTTM.Head));
  out.Empty();
  out.Empty();
}

}  // namespace

void AppendSummary(const ModelState& m, const ReportCase& rc, ReportLines& out) {
  out.Heading("【１】結果の要約");
  LumbarLines(m, out);
  BalanceLines(m, rc, out);
  TotalLines(m, out);
  if (rc.standing) FrictionLines(m.working.results.Frc, out);
  NeckLines(m.working.results, out);
}

}  // namespace lumbatec
