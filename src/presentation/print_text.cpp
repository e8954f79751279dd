// The printed text: the five sections in order, and 【２】 the input parameters, which differ
// from the screen only in the age, the unused back rest and the force direction.
#include "presentation/print_text.h"

#include "presentation/print_text_sections.h"
#include "presentation/result_text_words.h"

namespace lumbatec {
namespace {

// The paper closes the unused back rest's bracket in full width.
std::string PrintedPostureWords(const ParameterSet& w, bool backRestActive) {
  if (w.Stnd != 1 && w.BackRest == 1 && !backRestActive) return "座位(背もたれあり・未使用）";
  return PostureWords(w.Stnd, w.BackRest, backRestActive);
}

// The screen's direction word without its brackets: "(押す）" is printed "押す".
std::string_view BareDirectionWord(double la) {
  constexpr std::string_view kOpen = "(";
  constexpr std::string_view kClose = "）";
  std::string_view word = DirectionWord(la);
  if (word.starts_with(kOpen)) word.remove_prefix(kOpen.size());
  if (word.ends_with(kClose)) word.remove_suffix(kClose.size());
  return word;
}

}  // namespace

void AppendPrintInputs(const ModelState& m, const ReportCase& rc, PrintLines& out) {
  const ParameterSet& w = m.working;
  out.Line("【２】設定パラメータ");
  out.Empty();
  out.Line("・性別Sex = ", SexWord(w.Sex));
  out.Line("・年齢Age =", Dec1{w.Age}, "歳");
  out.Line("・身長Ht =", Dec1{w.Ht * 100}, "cm");
  out.Line("・体重Bw =", Dec1{w.Bw}, "kg");
  out.Empty();
  out.Line("・立位・座位の別Stnd = ", PrintedPostureWords(w, rc.backRestActive));
  out.Line("・第１接地点GPoint1 = ", FirstContactName(w.GPoint1));
  out.Line("・第２接地点GPoint2 = ", SecondContactName(w.GPoint2),
           UseWord(w.GPoint2, rc.contactInUse));
  out.Empty();
  out.Line("・頸前傾角Nk =", Dec1{w.Nk}, "度");
  out.Line("・体幹前傾角T =", Dec1{w.T}, "度");
  out.Line("・腰屈曲角Rh =", Dec1{w.Rh}, "度");
  out.Line("・膝屈曲角K =", Dec1{w.K}, "度");
  out.Line("・足屈曲角V =", Dec1{w.V}, "度");
  out.Empty();
  out.Line("・力の向きLa =", Dec1{w.La}, "度　：　", BareDirectionWord(w.La));
  out.Line("・荷物重量または力Lw =", Dec1{w.Lw}, "kg");
  out.Line("・荷物との水平距離Ld =", Dec1{w.Ld * 100}, "cm");
  out.Line("・荷物の高さLh =", Dec1{w.Lh * 100}, "cm");
  out.Empty();
  out.Line("・背筋力Lmax =", Dec1{w.Lmax}, "kg");
  out.Empty();
  out.Empty();
}

std::vector<PrintTextLine> MakePrintText(const ModelState& m) {
  const ReportCase rc = FindReportCase(m);
  PrintLines out;
  AppendPrintSummary(m, rc, out);
  AppendPrintInputs(m, rc, out);
  AppendPrintBodyDimensions(m, out);
  AppendPrintCalculation(m, rc, out);
  AppendPrintJoints(m, rc, out);
  return out.Take();
}

}  // namespace lumbatec
