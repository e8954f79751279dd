/*
 * Holds a display list and paint options, and repaints when either is set. The frame is painted
 * first, then the list is scaled into contentsRect so that it stays inside the border.
 */
#include "main_window/qt/graph_widget.h"

#include <QPainter>

namespace lumbatec {

GraphWidget::GraphWidget(QWidget* parent) : QFrame(parent), list_(MakeBlankBox({})) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void GraphWidget::SetList(DisplayList list) {
  list_ = std::move(list);
  update();
}

void GraphWidget::SetPaintOptions(const PaintOptions& options) {
  options_ = options;
  update();
}

void GraphWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  PaintDisplayList(painter, list_, QRectF(contentsRect()), options_);
}

}  // namespace lumbatec
