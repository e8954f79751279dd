/*
 * Draws one display list inside a rectangle of another. Placement holds the linear map from the
 * box's user scale to the target and rewrites each primitive's coordinates and sizes.
 * AddPlacedList puts the mapped items between a clip to the target and a clip release, then frames
 * the target.
 */
#include "presentation/placed_list.h"

#include <variant>

namespace lumbatec {
namespace {

struct Placement {
  const UserScale& from;
  const PlotRect& to;
  // Scale per axis: a box 2 units wide placed on a target from 100 to 300 gives sx = 100, so box x
  // = left + 1 maps to 200.
  double sx = (to.right - to.left) / from.width;
  double sy = (to.bottom - to.top) / from.height;

  Point operator()(Point p) const {
    return {to.left + (p.x - from.left) * sx, to.top + (p.y - from.top) * sy};
  }
  Primitive Place(LineItem l) const {
    l.from = (*this)(l.from);
    l.to = (*this)(l.to);
    return l;
  }
  Primitive Place(RectItem r) const {
    r.corner1 = (*this)(r.corner1);
    r.corner2 = (*this)(r.corner2);
    return r;
  }
  Primitive Place(CircleItem c) const {
    c.centre = (*this)(c.centre);
    c.radius *= sx;
    return c;
  }
  // A box's own edges clip what it shows: "none" is the placed box.
  Primitive Place(ClipItem c) const {
    if (c.box) {
      c.box = ClipBox{(*this)(c.box->corner1), (*this)(c.box->corner2)};
    } else {
      // A clip release inside the box must not free the whole page, so "none" becomes the target
      // rectangle.
      c.box = ClipBox{{to.left, to.top}, {to.right, to.bottom}};
    }
    return c;
  }
  Primitive Place(TextItem t) const {
    t.anchor = (*this)(t.anchor);
    t.fontSize *= sy;
    return t;
  }
};

}  // namespace

void AddPlacedList(DisplayList& page, const DisplayList& box, const PlotRect& target) {
  const Placement place{box.scale, target};
  if (box.background) {
    page.AddRect({{target.left, target.top}, {target.right, target.bottom}, FillMode::Solid,
                  *box.background, std::nullopt});
  }
  page.AddClip(ClipBox{{target.left, target.top}, {target.right, target.bottom}});
  for (const Primitive& item : box.items) {
    page.items.push_back(std::visit([&](const auto& p) { return place.Place(p); }, item));
  }
  // The release comes before the frame, so the frame is not cut by the target clip.
  page.AddClip(std::nullopt);
  page.AddRect({{target.left, target.top}, {target.right, target.bottom}});
}

}  // namespace lumbatec
