// The characters a PDF's text copies as. Qt names each glyph of an embedded font in the
// PDF's ToUnicode map by the lowest code point the font draws with that glyph; where a font
// draws two characters alike, text copied from the page comes back as the other one. The
// report's fixed-pitch font draws "～" (U+FF5E) as it draws "〜" (U+301C), and the space as
// the tab: the map is turned to the characters the report writes.
#pragma once

#include <QByteArray>

namespace lumbatec {

// Rewrites the ToUnicode maps of a PDF written by Qt in place, keeping every byte offset:
// "〜" becomes "～" and the tab a space. Outside the maps nothing changes.
void PreferReportCodePoints(QByteArray& pdf);

}  // namespace lumbatec
