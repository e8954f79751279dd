#include "main_window/qt/program_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace lumbatec {

QPixmap ProgramIconPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 32.0, size / 32.0);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 96, 160));
  p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
  // The figure: leg, trunk bent forward, arm down to the load, head.
  QPen pen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  QPainterPath body;
  body.moveTo(9, 27);
  body.lineTo(11, 20);
  body.lineTo(9, 14);
  body.lineTo(19, 9);
  p.drawPath(body);
  p.drawLine(QPointF(18, 10), QPointF(20, 18));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(23, 8), 2.6, 2.6);
  // The load and the lumbar spot in warning colours.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 200, 0));
  p.drawRect(QRectF(17.5, 18.5, 6, 6));
  p.setBrush(QColor(255, 64, 64));
  p.drawEllipse(QPointF(9.5, 14), 2.2, 2.2);
  return pixmap;
}

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(ProgramIconPixmap(size));
  return icon;
}

}  // namespace lumbatec
