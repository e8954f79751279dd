// 【３】 The body dimensions on paper: the summed parts indented one step further, and each
// label on the line of its value.
#include "presentation/print_text_sections.h"

namespace lumbatec {
namespace {

// The value is given in centimetres and as a percent of height ht: 0.45 m with ht 1.7 gives 45 cm
// and about 26.47 %.
void LengthLine(std::string_view label, double metres, double ht, PrintLines& out) {
  out.Line(label, Dec1{metres * 100}, "cm (", Dec1{metres / ht * 100}, "%)");
}

// The mass is given as a percent of body weight bw: 7 kg with bw 70 gives 10 %.
void MassLine(std::string_view label, double kg, double bw, PrintLines& out) {
  out.Line(label, Dec1{kg}, "kg (", Dec1{kg / bw * 100}, "%)");
}

void Lengths(const SegmentTable& s, double ht, PrintLines& out) {
  // HeadHalf is doubled to give the full head length, which the head line and the summed lines
  // below reuse.
  const double head = s.HeadHalf * 2;
  out.Line("・長さ・高さ（％は身長比）");
  LengthLine("　　手：　　　", s.HandLen, ht, out);
  // The forearm alone is ForearmGrip less half the hand length: ForearmGrip 0.35 and HandLen 0.18
  // give 0.26 m.
  LengthLine("　　前腕：　　", s.ForearmGrip - s.HandLen / 2, ht, out);
  LengthLine("　　　　前腕－握り：", s.ForearmGrip, ht, out);
  LengthLine("　　上腕：　　", s.UpperArmLen, ht, out);
  LengthLine("　　頭：　　　", head, ht, out);
  LengthLine("　　頸：　　　", s.NeckLen, ht, out);
  LengthLine("　　　　頭＋頸：", head + s.NeckLen, ht, out);
  LengthLine("　　L5/S1より上の体幹部：", s.TrunkLen, ht, out);
  LengthLine("　　L5/S1より下の体幹部：", s.PelvisLen, ht, out);
  LengthLine("　　　　体幹部：", s.TrunkLen + s.PelvisLen, ht, out);
  LengthLine("　　　　頭+頸+体幹部：", head + s.NeckLen + s.TrunkLen + s.PelvisLen, ht, out);
  LengthLine("　　　　頭+頸+L5/S1より上の体幹部：", head + s.NeckLen + s.TrunkLen, ht, out);
  LengthLine("　　大腿：　　", s.ThighLen, ht, out);
  LengthLine("　　下腿：　　", s.ShankLen, ht, out);
  LengthLine("　　足：高さ(内果高)：", s.AnkleHt, ht, out);
  LengthLine("　　　　長さ：　　　　", s.FootLen, ht, out);
  out.Empty();
}

void Masses(const SegmentTable& s, double bw, PrintLines& out) {
  out.Line("・重量（％は体重比, ＊は左右計）");
  // Paired segments, marked ＊, are doubled so that both sides are counted.
  MassLine("　　手＊：　　　　　", s.MassHand * 2, bw, out);
  // MassForearmHand holds forearm and hand together, so the forearm alone is the difference,
  // doubled for both sides: 1.6 and 0.5 give 2.2 kg.
  MassLine("　　前腕＊：　　　　", (s.MassForearmHand - s.MassHand) * 2, bw, out);
  MassLine("　　　　前腕＋手＊：", s.MassForearmHand * 2, bw, out);
  MassLine("　　上腕＊：　　　　", s.MassUpperArm * 2, bw, out);
  MassLine("　　頭：　　　　　　", s.MassHead, bw, out);
  MassLine("　　頸：　　　　　　", s.MassNeck, bw, out);
  MassLine("　　　　頭＋頸：　　", s.MassHead + s.MassNeck, bw, out);
  MassLine("　　L5/S1より上の体幹部：", s.MassTrunk, bw, out);
  MassLine("　　L5/S1より下の体幹部：", s.MassPelvis, bw, out);
  MassLine("　　　　体幹部：　　", s.MassPelvis + s.MassTrunk, bw, out);
  MassLine("　　　　頭+頸+体幹部：", s.MassPelvis + s.MassTrunk + s.MassNeck + s.MassHead, bw,
           out);
  MassLine("　　　　頭+頸+L5/S1より上の体幹部：", s.MassTrunk + s.MassNeck + s.MassHead, bw, out);
  MassLine("　　大腿＊：　　　　", s.MassThigh * 2, bw, out);
  MassLine("　　下腿＊：　　　　", s.MassShank * 2, bw, out);
  MassLine("　　足＊：　　　　　", s.MassFoot * 2, bw, out);
  out.Empty();
  out.Empty();
}

}  // namespace

// Height and body weight come from the working set and the segment sizes from the model; the
// lengths print before the masses.
void AppendPrintBodyDimensions(const ModelState& m, PrintLines& out) {
  out.Line("【３】体格パラメータ");
  out.Empty();
  Lengths(m.segments, m.working.Ht, out);
  Masses(m.segments, m.working.Bw, out);
}

}  // namespace lumbatec
