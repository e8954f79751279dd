// A chart drawn for the widget's own size: the window gives a function that makes the
// display list for a width and height in pixels, the widget paints it with the one
// renderer and reports clicks in the list's units.
#pragma once

#include <QWidget>

#include <functional>

#include "presentation/display_list.h"

namespace lumbatec {

class ChartWidget : public QWidget {
  Q_OBJECT
 public:
  using Maker = std::function<DisplayList(double width, double height)>;

  explicit ChartWidget(QWidget* parent = nullptr);

  // The maker of the picture; the list is made again when the widget's size changes or
  // Refresh is called.
  void SetMaker(Maker maker);
  void Refresh();
  const DisplayList& List();

 signals:
  void Clicked(QPointF at);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Maker maker_;
  DisplayList list_;
  bool stale_ = true;
};

}  // namespace lumbatec
