#include "main_window/qt/graph_widget.h"

#include <QPainter>

#include "presentation/qt/display_list_painter.h"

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

void GraphWidget::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  PaintDisplayList(painter, list_, QRectF(contentsRect()));
}

}  // namespace lumbatec
