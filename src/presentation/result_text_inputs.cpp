// 【２】 The input parameters of the working set.
#include "presentation/number_format.h"
#include "presentation/result_text_sections.h"
#include "presentation/result_text_words.h"

namespace lumbatec {
namespace {

// The screen writes the age in the number form (" 30"), paper with one decimal ("30.0").
std::string AgeText(double age, const ReportLines& out) {
  return out.OnScreen() ? FormatNumberForm(age) : FormatFixed(age, 1);
}

}  // namespace

void AppendInputs(const ModelState& m, const ReportCase& rc, ReportLines& out) {
  const ParameterSet& w = m.working;
  out.Heading("【２】設定パラメータ");
  // The literal keeps its own trailing space because the sex word starts without one.
  out.Line("・性別Sex = ", SexWord(w.Sex));
  out.Line("・年齢Age =", AgeText(w.Age, out), "歳");
  out.Line("・身長Ht =", Dec1{w.Ht * 100}, "cm");
  out.Line("・体重Bw =", Dec1{w.Bw}, "kg");
  out.Empty();
  // Passing the medium lets paper close the unused back rest's bracket in full width.
  out.Line("・立位・座位の別Stnd = ",
           PostureWords(w.Stnd, w.BackRest, rc.backRestActive, out.Target()));
  out.Line("・第１接地点GPoint1 = ", FirstContactName(w.GPoint1));
  // The use word follows the contact name directly and is empty when GPoint2 is 0 or below.
  out.Line("・第２接地点GPoint2 = ", SecondContactName(w.GPoint2),
           UseWord(w.GPoint2, rc.contactInUse));
  out.Empty();
  out.Line("・頸前傾角Nk =", Dec1{w.Nk}, "度");
  out.Line("・体幹前傾角T =", Dec1{w.T}, "度");
  out.Line("・腰屈曲角Rh =", Dec1{w.Rh}, "度");
  out.Line("・膝屈曲角K =", Dec1{w.K}, "度");
  out.Line("・足屈曲角V =", Dec1{w.V}, "度");
  out.Empty();
  // On the screen the direction word goes on its own line after ten spaces; on paper it follows
  // the angle after a full-width colon, and without its brackets.
  out.Line("・力の向きLa =", Dec1{w.La}, "度", Wrap{"          ", "　：　"},
           DirectionWord(w.La, out.Target()));
  out.Line("・荷物重量または力Lw =", Dec1{w.Lw}, "kg");
  out.Line("・荷物との水平距離Ld =", Dec1{w.Ld * 100}, "cm");
  out.Line("・荷物の高さLh =", Dec1{w.Lh * 100}, "cm");
  out.Empty();
  out.Line("・背筋力Lmax =", Dec1{w.Lmax}, "kg");
  // Two empty lines close the section, so a gap stands before the next heading.
  out.Empty();
  out.Empty();
}

}  // namespace lumbatec
