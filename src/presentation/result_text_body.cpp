// 【３】 The body dimensions used: segment lengths with their share of the height and
// segment masses with their share of the body weight ("＊": both sides together).
#include <string>

#include "presentation/result_text_sections.h"

namespace lumbatec {
namespace {

constexpr std::string_view kFullWidthSpace = "　";

// Characters of a UTF-8 text (continuation bytes do not count).
int CountChars(std::string_view text) {
  int chars = 0;
  for (const char c : text) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return chars;
}

// The labels of a list: a segment indented by two full-width spaces, a sum of segments one
// step further (three on the screen, four on paper), each padded with full-width spaces to
// `width` characters so that short names line up ("　　手：　　　" at width 7).
struct Labels {
  const ReportLines& out;
  int width;

  std::string Part(std::string_view name) const { return Make(2, name); }
  std::string Sum(std::string_view name) const { return Make(out.OnScreen() ? 3 : 4, name); }

  std::string Make(int indent, std::string_view name) const {
    std::string label;
    for (int i = 0; i < indent; ++i) label += kFullWidthSpace;
    label += name;
    for (int chars = indent + CountChars(name); chars < width; ++chars) label += kFullWidthSpace;
    return label;
  }
};

// A long label stands on its own line on the screen, with the value under it.
constexpr Wrap kValueBelow{"　　　　　　　"};

template <typename... Label>
void LengthLine(ReportLines& out, double metres, double ht, const Label&... label) {
  out.Line(label..., Dec1{metres * 100}, "cm (", Dec1{metres / ht * 100}, "%)");
}

template <typename... Label>
void MassLine(ReportLines& out, double kg, double bw, const Label&... label) {
  out.Line(label..., Dec1{kg}, "kg (", Dec1{kg / bw * 100}, "%)");
}

void Lengths(const SegmentTable& s, double ht, ReportLines& out) {
  const Labels l{out, 7};
  const double head = s.HeadHalf * 2;
  out.Line("・長さ・高さ（％は身長比）");
  LengthLine(out, s.HandLen, ht, l.Part("手："));
  LengthLine(out, s.ForearmGrip - s.HandLen / 2, ht, l.Part("前腕："));
  LengthLine(out, s.ForearmGrip, ht, l.Sum("前腕－握り："));
  LengthLine(out, s.UpperArmLen, ht, l.Part("上腕："));
  LengthLine(out, head, ht, l.Part("頭："));
  LengthLine(out, s.NeckLen, ht, l.Part("頸："));
  LengthLine(out, head + s.NeckLen, ht, l.Sum("頭＋頸："));
  LengthLine(out, s.TrunkLen, ht, l.Part("L5/S1より上の体幹部："), kValueBelow);
  LengthLine(out, s.PelvisLen, ht, l.Part("L5/S1より下の体幹部："), kValueBelow);
  LengthLine(out, s.TrunkLen + s.PelvisLen, ht, l.Sum("体幹部："));
  LengthLine(out, head + s.NeckLen + s.TrunkLen + s.PelvisLen, ht, l.Sum("頭+頸+体幹部："));
  LengthLine(out, head + s.NeckLen + s.TrunkLen, ht, l.Sum("頭+頸+L5/S1より上の体幹部："),
             kValueBelow);
  LengthLine(out, s.ThighLen, ht, l.Part("大腿："));
  LengthLine(out, s.ShankLen, ht, l.Part("下腿："));
  LengthLine(out, s.AnkleHt, ht, l.Part("足：高さ(内果高)："));
  LengthLine(out, s.FootLen, ht, "　　　　長さ：　　　　");  // under the ankle height's "高さ"
  out.Empty();
}

// Paper lines the masses up in a wider column than the screen.
void Masses(const SegmentTable& s, double bw, ReportLines& out) {
  const Labels l{out, out.OnScreen() ? 7 : 10};
  out.Line("・重量（％は体重比", out.Pick("，", ", "), "＊は左右計）");
  MassLine(out, s.MassHand * 2, bw, l.Part("手＊："));
  MassLine(out, (s.MassForearmHand - s.MassHand) * 2, bw, l.Part("前腕＊："));
  MassLine(out, s.MassForearmHand * 2, bw, l.Sum("前腕＋手＊："));
  MassLine(out, s.MassUpperArm * 2, bw, l.Part("上腕＊："));
  MassLine(out, s.MassHead, bw, l.Part("頭："));
  MassLine(out, s.MassNeck, bw, l.Part("頸："));
  MassLine(out, s.MassHead + s.MassNeck, bw, l.Sum("頭＋頸："));
  MassLine(out, s.MassTrunk, bw, l.Part("L5/S1より上の体幹部："), kValueBelow);
  MassLine(out, s.MassPelvis, bw, l.Part("L5/S1より下の体幹部："), kValueBelow);
  MassLine(out, s.MassPelvis + s.MassTrunk, bw, l.Sum("体幹部："));
  MassLine(out, s.MassPelvis + s.MassTrunk + s.MassNeck + s.MassHead, bw, l.Sum("頭+頸+体幹部："));
  MassLine(out, s.MassTrunk + s.MassNeck + s.MassHead, bw, l.Sum("頭+頸+L5/S1より上の体幹部："),
           kValueBelow);
  MassLine(out, s.MassThigh * 2, bw, l.Part("大腿＊："));
  MassLine(out, s.MassShank * 2, bw, l.Part("下腿＊："));
  MassLine(out, s.MassFoot * 2, bw, l.Part("足＊："));
  out.Empty();
  out.Empty();
}

}  // namespace

void AppendBodyDimensions(const ModelState& m, ReportLines& out) {
  out.Heading("【３】体格パラメータ");
  Lengths(m.segments, m.working.Ht, out);
  Masses(m.segments, m.working.Bw, out);
}

}  // namespace lumbatec
