// The characters a PDF's text copies as. Qt names each glyph of an embedded font in the
// PDF's ToUnicode map by the lowest code point the font draws with that glyph; where a font
// draws two characters alike, text copied from the page comes back as the other one. The
// report's fixed-pitch font draws "～" (U+FF5E) as it draws "〜" (U+301C), and the space as
// the tab; the screen's CJK face draws "立" as the Kangxi radical "⽴" and "・" as "‧". The
// maps are turned back to the characters the pages write.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

class QRawFont;

namespace lumbatec {

// A code point a map names a glyph by, and the one the page writes with that glyph.
struct CodePointRenaming {
  char16_t named;
  char16_t written;
};

// Rewrites the ToUnicode maps of a PDF written by Qt in place, keeping every byte offset:
// each named code point becomes the written one. Outside the maps nothing changes.
void PreferCodePoints(QByteArray& pdf, const std::vector<CodePointRenaming>& renamings);

// The report's renamings: "〜" becomes "～" and the tab a space.
void PreferReportCodePoints(QByteArray& pdf);

// The renamings for `text` set in `font`: each character the font draws with a glyph it
// also draws for a lower code point, which Qt's map would name instead. A lower code point
// that the text writes as well is left as it is.
std::vector<CodePointRenaming> FindRenamings(const QRawFont& font, const QString& text);

}  // namespace lumbatec
