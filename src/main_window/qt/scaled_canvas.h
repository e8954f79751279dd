// The main window's client area: controls keep the places they have at design size (in
// twips, 15 to a pixel) and scale with the area, fonts and indicators included; the area is
// never smaller than the design size, below which captions would no longer fit. Labels that
// size themselves to their caption grow from their left edge, or are placed by an anchor the
// graphs give them.
#pragma once

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

#include "presentation/result_graphs.h"

class QLabel;

namespace lumbatec {

class CanvasStyle;

class ScaledCanvas : public QWidget {
  Q_OBJECT
 public:
  static constexpr double kDesignWidth = 9630;   // twips
  static constexpr double kDesignHeight = 6660;  // twips
  static constexpr double kTwipsPerPixel = 15;
  static constexpr double kFontTwips = 180;  // the form's 9-point font at design size

  explicit ScaledCanvas(QWidget* parent = nullptr);
  ~ScaledCanvas() override;

  // A control at a fixed place and size.
  void Place(QWidget* widget, const ControlPlace& place);
  // A label as wide as its caption, its left edge at place.left (place.width unused).
  void PlaceAutoWidth(QLabel* label, const ControlPlace& place);
  // A label as wide as its caption, centred on x.
  void PlaceCentred(QLabel* label, double x, double top, double height);
  // A graph label: its left edge follows the anchor (none: it stays where it is).
  void SetAnchor(QLabel* label, const GraphLabel& anchor);
  // A self-sizing label moves left as far as it must to end short of its neighbour's left
  // edge (long scale numbers over one box).
  void KeepLeftOf(QLabel* label, QLabel* neighbour);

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
    QWidget* keepLeftOf = nullptr;
  };
  void Add(const Entry& entry);
  Entry* Find(QWidget* widget);
  // Places one control, then the labels that keep left of it.
  void Layout(Entry& entry, double scale);
  void LayoutOne(Entry& entry, double scale);

  std::unique_ptr<CanvasStyle> style_;  // the controls' style: outlives them
  std::vector<Entry> entries_;
  int fontPixels_ = 0;
};

}  // namespace lumbatec
