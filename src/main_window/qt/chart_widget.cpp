/*
 * Caches the display list made by the maker and paints it over the whole widget. SetMaker, Refresh
 * and resizeEvent only mark the list stale; List remakes it on its next use. A burst of resizes
 * therefore costs one make, at the next paint. Left clicks are passed on at their widget position.
 */
#include "main_window/qt/chart_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "presentation/qt/display_list_painter.h"

namespace lumbatec {

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
  setMinimumSize(320, 200);
  // Qt skips erasing the background before each paint, so the painted list is all that shows.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartWidget::SetMaker(Maker maker) {
  maker_ = std::move(maker);
  Refresh();
}

void ChartWidget::Refresh() {
  stale_ = true;
  update();
}

const DisplayList& ChartWidget::List() {
  if (stale_) {
    // With no maker, the list is a blank 1 by 1 box.
    list_ = maker_ ? maker_(width(), height()) : MakeBlankBox({0, 0, 1, 1});
    stale_ = false;
  }
  return list_;
}

void ChartWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintOptions options;
  options.antialiasing = true;
  PaintDisplayList(painter, List(), QRectF(rect()), options);
}

void ChartWidget::resizeEvent(QResizeEvent* event) {
  stale_ = true;
  QWidget::resizeEvent(event);
}

void ChartWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit Clicked(event->position());
}

}  // namespace lumbatec
