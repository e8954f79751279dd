/*
 * Places child controls whose positions are given in twips at design size, scaling each by the
 * smaller of the width and height ratios. Place, PlaceAutoWidth and PlaceCentred record an Entry
 * and give the widget the shared CanvasStyle. SetAnchor and KeepLeftOf refine self-sizing labels
 * afterwards. Relayout, run on every resize, sets the font first so that label widths measured in
 * LayoutOne use the new size, then places each entry together with the labels kept left of it.
 */
#include "main_window/qt/scaled_canvas.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

#include "main_window/qt/canvas_style.h"

namespace lumbatec {
namespace {

constexpr double kLabelGap = 60;  // twips between a label and the one it keeps left of

}  // namespace

ScaledCanvas::ScaledCanvas(QWidget* parent)
    : QWidget(parent), style_(std::make_unique<CanvasStyle>()) {
  // 9630 / 15 and 6660 / 15 give 642 by 444 pixels, so Scale never drops below one fifteenth.
  setMinimumSize(static_cast<int>(std::ceil(kDesignWidth / kTwipsPerPixel)),
                 static_cast<int>(std::ceil(kDesignHeight / kTwipsPerPixel)));
}

ScaledCanvas::~ScaledCanvas() {
  // The controls draw with style_: they go first.
  qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void ScaledCanvas::Place(QWidget* widget, const ControlPlace& place) {
  Add({widget, place, Sizing::Fixed, std::nullopt});
}

void ScaledCanvas::PlaceAutoWidth(QLabel* label, const ControlPlace& place) {
  Add({label, place, Sizing::AutoWidth, std::nullopt});
}

void ScaledCanvas::PlaceCentred(QLabel* label, double x, double top, double height) {
  Add({label, {x, top, 0, height}, Sizing::Centred, std::nullopt});
}

void ScaledCanvas::Add(const Entry& entry) {
  entry.widget->setStyle(style_.get());
  // Only children that exist at this moment get the style.
  for (QWidget* part : entry.widget->findChildren<QWidget*>()) part->setStyle(style_.get());
  entries_.push_back(entry);
}

void ScaledCanvas::SetAnchor(QLabel* label, const GraphLabel& anchor) {
  if (Entry* entry = Find(label)) {
    entry->anchor = anchor;
    Layout(*entry, Scale());
  }
}

double ScaledCanvas::Scale() const {
  // The smaller ratio keeps the aspect. At 1284 by 1000 pixels both ratios are at least 2/15, and
  // 2/15 wins.
  return std::min(width() / kDesignWidth, height() / kDesignHeight);
}

int ScaledCanvas::FontPixels() const {
  return std::max(6, static_cast<int>(std::lround(kFontTwips * Scale())));
}

ScaledCanvas::Entry* ScaledCanvas::Find(QWidget* widget) {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [widget](const Entry& e) { return e.widget == widget; });
  // The pointer points into entries_ and is valid only until the next Add.
  return it == entries_.end() ? nullptr : &*it;
}

void ScaledCanvas::KeepLeftOf(QLabel* label, QLabel* neighbour) {
  // Nothing moves here; the rule takes effect at the label's next layout.
  if (Entry* entry = Find(label)) entry->keepLeftOf = neighbour;
}

void ScaledCanvas::Layout(Entry& entry, double scale) {
  LayoutOne(entry, scale);
  // Only one level deep: labels kept left of a moved label are not followed further.
  for (Entry& other : entries_) {
    if (other.keepLeftOf == entry.widget) LayoutOne(other, scale);
  }
}

void ScaledCanvas::LayoutOne(Entry& entry, double scale) {
  const ControlPlace& p = entry.place;
  auto px = [scale](double twips) { return static_cast<int>(std::lround(twips * scale)); };
  if (entry.sizing == Sizing::Fixed) {
    // Width and height come from rounded edges, so controls that meet in twips still meet in
    // pixels.
    entry.widget->setGeometry(px(p.left), px(p.top), px(p.left + p.width) - px(p.left),
                              px(p.top + p.height) - px(p.top));
    return;
  }
  // A self-sizing label: as wide as its caption plus a little room.
  const auto* label = static_cast<QLabel*>(entry.widget);
  // Measured in the current font, which is why Relayout updates the font before placing.
  const int textWidth = label->fontMetrics().horizontalAdvance(label->text()) + 2;
  const double widthTwips = textWidth / scale;
  double left = p.left;
  if (entry.sizing == Sizing::Centred) left = p.left - widthTwips / 2;
  if (entry.anchor) {
    left = entry.anchor->Left(widthTwips, left);
    entry.place.left = left;  // a label without anchor later stays here
  }
  if (entry.keepLeftOf) {
    // With the neighbour at x 300 and a scale of 0.1, its edge is at 3000 twips, so a label 500
    // twips wide starts at 2440 at most.
    left = std::min(left, entry.keepLeftOf->x() / scale - kLabelGap - widthTwips);
  }
  entry.widget->setGeometry(px(left), px(p.top), textWidth, px(p.top + p.height) - px(p.top));
}

void ScaledCanvas::Relayout() {
  const double scale = Scale();
  // A widget not yet sized gives a scale of 0, and nothing is placed.
  if (scale <= 0) return;
  const int font = FontPixels();
  // setFont is called only when the pixel size actually changes.
  if (font != fontPixels_) {
    fontPixels_ = font;
    QFont f = this->font();
    f.setPixelSize(font);
    setFont(f);
  }
  for (Entry& entry : entries_) Layout(entry, scale);
}

void ScaledCanvas::resizeEvent(QResizeEvent*) { Relayout(); }

}  // namespace lumbatec
