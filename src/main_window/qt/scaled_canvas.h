// The main window's client area: controls keep the places they have at design size (in
// twips, 15 to a pixel) and scale with the area, fonts included. Labels that size
// themselves to their caption grow from their left edge, or are placed by an anchor the
// graphs give them.
#pragma once

#include <QWidget>

#include <optional>
#include <vector>

#include "presentation/result_graphs.h"

class QLabel;

namespace lumbatec {

class ScaledCanvas : public QWidget {
  Q_OBJECT
 public:
  static constexpr double kDesignWidth = 9630;   // twips
  static constexpr double kDesignHeight = 6660;  // twips
  static constexpr double kTwipsPerPixel = 15;
  static constexpr double kFontTwips = 180;  // the form's 9-point font at design size

  explicit ScaledCanvas(QWidget* parent = nullptr);

  // A control at a fixed place and size.
  void Place(QWidget* widget, const ControlPlace& place);
  // A label as wide as its caption, its left edge at place.left (place.width unused).
  void PlaceAutoWidth(QLabel* label, const ControlPlace& place);
  // A label as wide as its caption, centred on x.
  void PlaceCentred(QLabel* label, double x, double top, double height);
  // A graph label: its left edge follows the anchor (none: it stays where it is).
  void SetAnchor(QLabel* label, const GraphLabel& anchor);

  // Pixels per twip at the current size; the design size in pixels times it fills the area.
  double Scale() const;
  int FontPixels() const;
  // Places every control for the current size.
  void Relayout();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  enum class Sizing { Fixed, AutoWidth, Centred };
  struct Entry {
    QWidget* widget;
    ControlPlace place;  // twips; left is updated by anchors
    Sizing sizing;
    std::optional<GraphLabel> anchor;
  };
  Entry* Find(QWidget* widget);
  void Layout(Entry& entry, double scale);

  std::vector<Entry> entries_;
  int fontPixels_ = 0;
};

}  // namespace lumbatec
