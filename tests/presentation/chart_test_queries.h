// Finding the items of a chart's display list in tests: lines of a colour, texts, markers.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "presentation/display_list.h"

namespace lumbatec::test {

inline bool Near(double a, double b) { return std::abs(a - b) < 1e-6; }

inline std::vector<LineItem> LinesOf(const DisplayList& list, int colour) {
  std::vector<LineItem> out;
  for (const Primitive& p : list.items) {
    if (const auto* l = std::get_if<LineItem>(&p); l && l->colour == colour) out.push_back(*l);
  }
  return out;
}

inline std::optional<TextItem> FindText(const DisplayList& list, const std::string& text) {
  for (const Primitive& p : list.items) {
    if (const auto* t = std::get_if<TextItem>(&p); t && t->text == text) return *t;
  }
  return std::nullopt;
}

// A marker centred at x: a filled disc or a filled square (with its crossing lines).
struct Marker {
  enum Shape { None, Disc, Square } shape = None;
  int colour = -1;
  int crossLines = 0;  // black lines through the square's corners
  double y = 0;
};

inline Marker MarkerAt(const DisplayList& list, double x) {
  Marker m;
  for (const Primitive& p : list.items) {
    if (const auto* c = std::get_if<CircleItem>(&p); c && c->fill && Near(c->centre.x, x)) {
      m = {Marker::Disc, *c->fill, 0, c->centre.y};
    } else if (const auto* r = std::get_if<RectItem>(&p);
               r && r->fill == FillMode::Solid && Near((r->corner1.x + r->corner2.x) / 2, x) &&
               r->outline) {
      m = {Marker::Square, r->fillColour, 0, (r->corner1.y + r->corner2.y) / 2};
    } else if (const auto* l = std::get_if<LineItem>(&p); l && m.shape == Marker::Square &&
               l->colour == kBlack && Near((l->from.x + l->to.x) / 2, x) &&
               !Near(l->from.x, l->to.x) && !Near(l->from.y, l->to.y)) {
      ++m.crossLines;
    }
  }
  return m;
}

}  // namespace lumbatec::test
