// Paints the shapes of a metafile with QPainter: lines, polygons and boxes under the
// metafile's logical window, texts set upright in device pixels so that they keep their
// shape at any scale.
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "digitizer/qt/picture_loader.h"

namespace lumbatec {
namespace {

QColor ToQt(const WmfColour& c) { return QColor(c.r, c.g, c.b); }

QPen MakePen(const WmfPen& p) {
  // An invisible pen draws no outline at all.
  if (!p.visible) return Qt::NoPen;
  static const Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                         Qt::DashDotDotLine};
  QPen pen(ToQt(p.colour));
  // Styles outside 0 to 4 fall back to a solid line.
  pen.setStyle(p.style >= 0 && p.style < 5 ? kStyles[p.style] : Qt::SolidLine);
  pen.setWidthF(p.width);
  // A width of zero or less becomes a cosmetic pen, one device pixel wide at any scale.
  pen.setCosmetic(p.width <= 0);
  return pen;
}

QBrush MakeBrush(const WmfBrush& b) {
  if (!b.visible) return Qt::NoBrush;
  static const Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                            Qt::BDiagPattern, Qt::FDiagPattern,
                                            Qt::CrossPattern, Qt::DiagCrossPattern};
  // Hatch values outside 0 to 5 give a solid fill.
  return QBrush(ToQt(b.colour), b.hatch >= 0 && b.hatch < 6 ? kHatches[b.hatch] : Qt::SolidPattern);
}

QPolygonF ToPolygon(const std::vector<Point>& points) {
  QPolygonF polygon;
  for (const Point& p : points) polygon << QPointF(p.x, p.y);
  return polygon;
}

void PaintText(QPainter& painter, const QTransform& toDevice, const WmfShape& shape) {
  const WmfText& t = shape.text;
  QFont font;
  font.setFamilies({QString::fromStdString(t.font.face), QStringLiteral("Noto Sans CJK JP")});
  // The logical font height is scaled by the vertical factor, taken as positive: a height of 12
  // with m22 of 2.5 gives 30 pixels, and never less than 1.
  const double pixels = t.font.height * std::abs(toDevice.m22());
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  font.setWeight(static_cast<QFont::Weight>(std::clamp(t.font.weight / 10, 1, 100)));
  font.setItalic(t.font.italic);
  font.setUnderline(t.font.underline);
  const QString text = QString::fromStdString(t.utf8);
  const QFontMetricsF metrics(font);
  double x = 0;
  // (align & 6) == 6 centres the text on its point, == 2 ends it there, and anything else starts
  // it there.
  if ((t.align & 6) == 6) {
    x = -metrics.horizontalAdvance(text) / 2;
  } else if ((t.align & 6) == 2) {
    x = -metrics.horizontalAdvance(text);
  }
  // Flags 24 put the baseline on the point and 8 lifts the text by its descent; otherwise the top
  // of the text sits on the point.
  double y = metrics.ascent();  // top alignment
  if ((t.align & 24) == 24) {
    y = 0;
  } else if ((t.align & 24) == 8) {
    y = -metrics.descent();
  }
  painter.save();
  // The transform is reset so the text is drawn in device pixels, with only its anchor point
  // mapped through toDevice.
  painter.resetTransform();
  painter.translate(toDevice.map(QPointF(shape.points[0].x, shape.points[0].y)));
  painter.rotate(-t.font.escapement);
  painter.setFont(font);
  // The opaque box spans the text's advance and its full height from the top of the text.
  if (t.opaque) {
    painter.fillRect(
        QRectF(x, y - metrics.ascent(), metrics.horizontalAdvance(text), metrics.height()),
        ToQt(t.backColour));
  }
  painter.setPen(ToQt(t.colour));
  painter.drawText(QPointF(x, y), text);
  painter.restore();
}

}  // namespace

// toDevice maps the metafile's logical window onto the image: for a window 2000 units wide drawn
// at 500 pixels, x scales by 0.25 after the left edge is moved to 0.
QImage RenderWmf(const WmfPicture& picture) {
  QImage image(picture.pixelWidth, picture.pixelHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QTransform toDevice;
  toDevice.scale(picture.pixelWidth / picture.width, picture.pixelHeight / picture.height);
  toDevice.translate(-picture.left, -picture.top);
  painter.setTransform(toDevice);
  for (const WmfShape& s : picture.shapes) {
    if (s.kind == WmfShapeKind::Text) {
      PaintText(painter, toDevice, s);
      continue;
    }
    painter.setPen(MakePen(s.pen));
    painter.setBrush(MakeBrush(s.brush));
    // Only a shape with exactly two points gets a box; it is normalized so reversed corners still
    // give a positive size.
    const QRectF box = s.points.size() == 2 ? QRectF(QPointF(s.points[0].x, s.points[0].y),
                                                     QPointF(s.points[1].x, s.points[1].y))
                                                  .normalized()
                                            : QRectF();
    switch (s.kind) {
      case WmfShapeKind::Polyline:
        painter.drawPolyline(ToPolygon(s.points));
        break;
      case WmfShapeKind::Polygon:
        painter.drawPolygon(ToPolygon(s.points), s.winding ? Qt::WindingFill : Qt::OddEvenFill);
        break;
      case WmfShapeKind::Rectangle:
        painter.drawRect(box);
        break;
      case WmfShapeKind::Ellipse:
        painter.drawEllipse(box);
        break;
      case WmfShapeKind::RoundRect:
        // drawRoundedRect takes radii, so the corner's extent is halved.
        painter.drawRoundedRect(box, s.corner.x / 2, s.corner.y / 2);
        break;
      // Text shapes were painted and skipped above.
      case WmfShapeKind::Text:
        break;
    }
  }
  return image;
}

}  // namespace lumbatec
