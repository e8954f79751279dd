#include "main_window/qt/scaled_canvas.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace lumbatec {

ScaledCanvas::ScaledCanvas(QWidget* parent) : QWidget(parent) {}

void ScaledCanvas::Place(QWidget* widget, const ControlPlace& place) {
  entries_.push_back({widget, place, Sizing::Fixed, std::nullopt});
}

void ScaledCanvas::PlaceAutoWidth(QLabel* label, const ControlPlace& place) {
  entries_.push_back({label, place, Sizing::AutoWidth, std::nullopt});
}

void ScaledCanvas::PlaceCentred(QLabel* label, double x, double top, double height) {
  entries_.push_back({label, {x, top, 0, height}, Sizing::Centred, std::nullopt});
}

void ScaledCanvas::SetAnchor(QLabel* label, const GraphLabel& anchor) {
  if (Entry* entry = Find(label)) {
    entry->anchor = anchor;
    Layout(*entry, Scale());
  }
}

double ScaledCanvas::Scale() const {
  return std::min(width() / kDesignWidth, height() / kDesignHeight);
}

int ScaledCanvas::FontPixels() const {
  return std::max(6, static_cast<int>(std::lround(kFontTwips * Scale())));
}

ScaledCanvas::Entry* ScaledCanvas::Find(QWidget* widget) {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [widget](const Entry& e) { return e.widget == widget; });
  return it == entries_.end() ? nullptr : &*it;
}

void ScaledCanvas::Layout(Entry& entry, double scale) {
  const ControlPlace& p = entry.place;
  auto px = [scale](double twips) { return static_cast<int>(std::lround(twips * scale)); };
  if (entry.sizing == Sizing::Fixed) {
    entry.widget->setGeometry(px(p.left), px(p.top), px(p.left + p.width) - px(p.left),
                              px(p.top + p.height) - px(p.top));
    return;
  }
  // A self-sizing label: as wide as its caption plus a little room.
  const auto* label = static_cast<QLabel*>(entry.widget);
  const int textWidth = label->fontMetrics().horizontalAdvance(label->text()) + 2;
  const double widthTwips = textWidth / scale;
  double left = p.left;
  if (entry.sizing == Sizing::Centred) left = p.left - widthTwips / 2;
  if (entry.anchor) {
    left = entry.anchor->Left(widthTwips, left);
    entry.place.left = left;  // a label without anchor later stays here
  }
  entry.widget->setGeometry(px(left), px(p.top), textWidth, px(p.top + p.height) - px(p.top));
}

void ScaledCanvas::Relayout() {
  const double scale = Scale();
  if (scale <= 0) return;
  const int font = FontPixels();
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
