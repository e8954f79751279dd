#include "presentation/qt/pdf_text_map.h"

#include <QList>
#include <QRawFont>

#include <algorithm>
#include <set>
#include <unordered_map>

namespace lumbatec {
namespace {

const std::vector<CodePointRenaming> kReportRenamings = {
    {0x301C, 0xFF5E},  // wave dash: the report writes the full-width tilde
    {0x0009, 0x0020},  // tab: the report writes spaces
};

// A code point as the map writes it: four upper-case hexadecimal digits in angle brackets.
QByteArray MapCode(char16_t c) {
  return '<' + QByteArray::number(c, 16).toUpper().rightJustified(4, '0') + '>';
}

// Rewrites the code points in pdf[begin, end), all of them destinations. The rewritten
// codes are skipped, so that renamings never chain.
void Prefer(QByteArray& pdf, qsizetype begin, qsizetype end,
            const std::vector<CodePointRenaming>& renamings) {
  for (qsizetype at = pdf.indexOf('<', begin); at >= 0 && at + 6 <= end;
       at = pdf.indexOf('<', at + 1)) {
    for (const CodePointRenaming& r : renamings) {
      const QByteArray needle = MapCode(r.named);
      if (pdf.mid(at, needle.size()) != needle) continue;
      pdf.replace(at, needle.size(), MapCode(r.written));
      break;
    }
  }
}

// One line of a map: "<first> <last> [<code> ...]" (codes of a run of glyphs), "<glyph> <code>"
// or "<first> <last> <code>"; the glyph numbers before the codes stay as they are. A range
// of several glyphs from one code is left alone: its codes count up from the one written.
void PreferInLine(QByteArray& pdf, qsizetype begin, qsizetype end,
                  const std::vector<CodePointRenaming>& renamings) {
  const qsizetype open = pdf.indexOf('[', begin);
  if (open >= 0 && open < end) {
    Prefer(pdf, open, end, renamings);
    return;
  }
  const QList<QByteArray> tokens = pdf.mid(begin, end - begin).simplified().split(' ');
  const bool single = tokens.size() == 2 || (tokens.size() == 3 && tokens[0] == tokens[1]);
  if (!single || tokens.back().size() != 6) return;
  const qsizetype last = pdf.lastIndexOf(tokens.back(), end - 1);
  if (last >= begin) Prefer(pdf, last, last + tokens.back().size(), renamings);
}

}  // namespace

void PreferCodePoints(QByteArray& pdf, const std::vector<CodePointRenaming>& renamings) {
  if (renamings.empty()) return;
  const QByteArray beginMap("begincmap");
  const QByteArray endMap("endcmap");
  for (qsizetype from = pdf.indexOf(beginMap); from >= 0; from = pdf.indexOf(beginMap, from)) {
    const qsizetype to = pdf.indexOf(endMap, from);
    if (to < 0) return;
    for (qsizetype line = from; line < to;) {
      qsizetype next = pdf.indexOf('\n', line);
      if (next < 0 || next > to) next = to;
      PreferInLine(pdf, line, next, renamings);
      line = next + 1;
    }
    from = to;
  }
}

void PreferReportCodePoints(QByteArray& pdf) { PreferCodePoints(pdf, kReportRenamings); }

std::vector<CodePointRenaming> FindRenamings(const QRawFont& font, const QString& text) {
  std::set<char16_t> written;
  for (QChar c : text) {
    if (!c.isSurrogate()) written.insert(c.unicode());
  }
  if (written.empty()) return {};
  // Every code point up to the highest written one, looked up in one call; the first code
  // point met for each glyph is the name Qt gives it.
  QString all;
  for (char32_t c = 1; c <= *written.rbegin(); ++c) {
    if (!QChar::isSurrogate(c)) all.append(QChar(c));
  }
  const QList<quint32> glyphs = font.glyphIndexesForString(all);
  if (glyphs.size() != all.size()) return {};
  std::unordered_map<quint32, char16_t> firstOfGlyph;
  std::unordered_map<char16_t, quint32> glyphOf;
  for (qsizetype i = 0; i < all.size(); ++i) {
    firstOfGlyph.try_emplace(glyphs[i], all[i].unicode());
    if (written.contains(all[i].unicode())) glyphOf[all[i].unicode()] = glyphs[i];
  }
  std::vector<CodePointRenaming> out;
  for (const auto& [w, glyph] : glyphOf) {
    const char16_t named = firstOfGlyph.at(glyph);
    if (glyph != 0 && named != w && !written.contains(named)) out.push_back({named, w});
  }
  std::sort(out.begin(), out.end(),
            [](const CodePointRenaming& a, const CodePointRenaming& b) { return a.named < b.named; });
  return out;
}

}  // namespace lumbatec
