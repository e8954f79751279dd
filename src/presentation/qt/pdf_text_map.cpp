#include "presentation/qt/pdf_text_map.h"

#include <QList>

#include <array>
#include <utility>

namespace lumbatec {
namespace {

// Code point the map names a glyph by, and the one the report means with it; both written
// as the map writes them, four hexadecimal digits in angle brackets.
constexpr std::array<std::pair<const char*, const char*>, 2> kPreferred = {{
    {"<301C>", "<FF5E>"},  // wave dash: the report writes the full-width tilde
    {"<0009>", "<0020>"},  // tab: the report writes spaces
}};

// Rewrites the code points in pdf[begin, end), all of them destinations.
void Prefer(QByteArray& pdf, qsizetype begin, qsizetype end) {
  for (const auto& [code, preferred] : kPreferred) {
    const QByteArray needle(code);
    for (qsizetype at = pdf.indexOf(needle, begin); at >= 0 && at + needle.size() <= end;
         at = pdf.indexOf(needle, at + needle.size())) {
      pdf.replace(at, needle.size(), preferred);
    }
  }
}

// One line of a map: "<first> <last> [<code> ...]" (codes of a run of glyphs), "<glyph> <code>"
// or "<first> <last> <code>"; the glyph numbers before the codes stay as they are. A range
// of several glyphs from one code is left alone: its codes count up from the one written.
void PreferInLine(QByteArray& pdf, qsizetype begin, qsizetype end) {
  const qsizetype open = pdf.indexOf('[', begin);
  if (open >= 0 && open < end) {
    Prefer(pdf, open, end);
    return;
  }
  const QList<QByteArray> tokens = pdf.mid(begin, end - begin).simplified().split(' ');
  const bool single = tokens.size() == 2 || (tokens.size() == 3 && tokens[0] == tokens[1]);
  if (!single || tokens.back().size() != 6) return;
  const qsizetype last = pdf.lastIndexOf(tokens.back(), end - 1);
  if (last >= begin) Prefer(pdf, last, last + tokens.back().size());
}

}  // namespace

void PreferReportCodePoints(QByteArray& pdf) {
  const QByteArray beginMap("begincmap");
  const QByteArray endMap("endcmap");
  for (qsizetype from = pdf.indexOf(beginMap); from >= 0; from = pdf.indexOf(beginMap, from)) {
    const qsizetype to = pdf.indexOf(endMap, from);
    if (to < 0) return;
    for (qsizetype line = from; line < to;) {
      qsizetype next = pdf.indexOf('\n', line);
      if (next < 0 || next > to) next = to;
      PreferInLine(pdf, line, next);
      line = next + 1;
    }
    from = to;
  }
}

}  // namespace lumbatec
