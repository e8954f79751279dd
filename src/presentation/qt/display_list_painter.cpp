#include "presentation/qt/display_list_painter.h"

#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <variant>

namespace lumbatec {
namespace {

QPointF ToQt(Point p) { return {p.x, p.y}; }

// Painting in user units: the painter carries the user-to-target transform on top of the
// caller's, so lines, rectangles and circles are given in list coordinates.
class ItemPainter {
 public:
  ItemPainter(QPainter& painter, const DisplayList& list, const QTransform& userToBase,
              const QTransform& base, const PaintOptions& options)
      : painter_(painter), list_(list), userToBase_(userToBase), base_(base), options_(options) {}

  void operator()(const LineItem& l) {
    painter_.setPen(MakePen(l.colour, l.weight));
    painter_.drawLine(ToQt(l.from), ToQt(l.to));
  }

  void operator()(const RectItem& r) {
    const QRectF rect = QRectF(ToQt(r.corner1), ToQt(r.corner2)).normalized();
    if (rect.width() == 0 || rect.height() == 0) {
      // A flat rectangle has no inside: it shows as its outline, a line.
      if (r.outline) {
        painter_.setPen(MakePen(*r.outline, r.outlineWeight));
        painter_.drawLine(rect.topLeft(), rect.bottomRight());
      }
      return;
    }
    if (r.fill == FillMode::DiagCross && list_.hatchPeriod > 0) {
      DrawHatch(rect, r.fillColour);
    } else if (r.fill != FillMode::None) {
      painter_.setPen(Qt::NoPen);
      painter_.setBrush(MakeBrush(r.fill, r.fillColour));
      painter_.drawRect(rect);
    }
    if (r.outline) {
      painter_.setPen(MakePen(*r.outline, r.outlineWeight));
      painter_.setBrush(Qt::NoBrush);
      painter_.drawRect(rect);
    }
  }

  void operator()(const CircleItem& c) {
    painter_.setPen(MakePen(c.colour, c.weight));
    painter_.setBrush(c.fill ? QBrush(PaletteQColor(*c.fill)) : QBrush(Qt::NoBrush));
    painter_.drawEllipse(ToQt(c.centre), c.radius, c.radius);
  }

  // Texts are set untransformed in the caller's coordinates, in a font whose pixel size is
  // the list's size mapped to the target: fonts do not scale well under a transform. They
  // take the glyphs of the font's character map, unshaped: in a Latin run the CJK face
  // swaps its digits for look-alike glyphs that no character maps to, and a PDF's text
  // loses them.
  void operator()(const TextItem& t) {
    const qreal unitsPerUser = std::abs(userToBase_.m22());
    QFont font(t.fontFamily.empty() ? options_.fontFamily : QString::fromStdString(t.fontFamily));
    font.setStyleStrategy(QFont::PreferNoShaping);
    const qreal pixels = t.fontSize > 0 ? t.fontSize * unitsPerUser : options_.defaultFontPixels;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    const QFontMetricsF metrics(font, painter_.device());
    const QString text = QString::fromStdString(t.text);
    const qreal width = metrics.horizontalAdvance(text);
    QPointF at = userToBase_.map(ToQt(t.anchor));
    if (t.align == HAlign::Centre) at.rx() -= width / 2;
    if (t.align == HAlign::Right) at.rx() -= width;
    at.ry() += t.vShift * metrics.height() + metrics.ascent();
    painter_.save();
    painter_.setWorldTransform(base_);
    painter_.setFont(font);
    painter_.setPen(PaletteQColor(t.colour));
    painter_.drawText(at, text);
    painter_.restore();
  }

  // A clip box narrows the painter's clip (the list's box) until the next clip item; the
  // painter's state is saved around it, so that "off" restores the box's clip.
  void operator()(const ClipItem& c) {
    EndClip();
    if (!c.box) return;
    painter_.save();
    clipSaved_ = true;
    const QRectF box = QRectF(ToQt(c.box->corner1), ToQt(c.box->corner2)).normalized();
    painter_.setClipRect(box, Qt::IntersectClip);
  }

  void EndClip() {
    if (!clipSaved_) return;
    painter_.restore();
    clipSaved_ = false;
  }

 private:
  // Cosmetic pens are measured in device pixels: the device pixel ratio makes a logical
  // line width of them.
  QPen MakePen(int colour, double weight) const {
    QPen pen(PaletteQColor(colour));
    const qreal ratio = painter_.device() ? painter_.device()->devicePixelRatioF() : 1.0;
    pen.setWidthF(options_.lineWidth * weight * ratio);
    pen.setCosmetic(true);
    return pen;
  }

  QBrush MakeBrush(FillMode fill, int colour) const {
    if (fill == FillMode::Solid) return QBrush(PaletteQColor(colour));
    return QBrush(PaletteQColor(colour), Qt::DiagCrossPattern);
  }

  // A cross-hatch of the list's period drawn as lines at 45 degrees both ways, anchored at
  // the user origin so that neighbouring bars line up. Scaling Qt's 8 × 8 pattern bitmap
  // to a visible size gives staircase lines on paper; lines stay sharp on every device.
  void DrawHatch(const QRectF& rect, int colour) {
    const qreal p = list_.hatchPeriod;
    painter_.save();
    painter_.setClipRect(rect, Qt::IntersectClip);
    painter_.setPen(MakePen(colour, kThinLine));
    const qreal y0 = rect.top(), y1 = rect.bottom();
    // Lines x - y = c (falling to the right on the page) and x + y = c (rising).
    for (qreal n = std::ceil((rect.left() - y1) / p); n * p <= rect.right() - y0; ++n) {
      painter_.drawLine(QPointF(n * p + y0, y0), QPointF(n * p + y1, y1));
    }
    for (qreal n = std::ceil((rect.left() + y0) / p); n * p <= rect.right() + y1; ++n) {
      painter_.drawLine(QPointF(n * p - y0, y0), QPointF(n * p - y1, y1));
    }
    painter_.restore();
  }

  QPainter& painter_;
  const DisplayList& list_;
  QTransform userToBase_;
  QTransform base_;
  const PaintOptions& options_;
  bool clipSaved_ = false;
};

}  // namespace

QColor PaletteQColor(int index) {
  const Rgb c = PaletteColour(index);
  return QColor(c.r, c.g, c.b);
}

QTransform UserToTarget(const UserScale& scale, const QRectF& target) {
  const qreal sx = target.width() / scale.width;
  const qreal sy = target.height() / scale.height;
  return QTransform(sx, 0, 0, sy, target.left() - scale.left * sx, target.top() - scale.top * sy);
}

void PaintDisplayList(QPainter& painter, const DisplayList& list, const QRectF& target,
                      const PaintOptions& options) {
  if (list.scale.width == 0 || list.scale.height == 0 || target.isEmpty()) return;
  painter.save();
  painter.setClipRect(target, Qt::IntersectClip);
  if (list.background) painter.fillRect(target, PaletteQColor(*list.background));
  painter.setRenderHint(QPainter::Antialiasing, options.antialiasing);
  const QTransform base = painter.worldTransform();
  const QTransform userToTarget = UserToTarget(list.scale, target);
  painter.setWorldTransform(userToTarget, true);
  ItemPainter itemPainter(painter, list, userToTarget, base, options);
  for (const Primitive& item : list.items) std::visit(itemPainter, item);
  itemPainter.EndClip();
  painter.restore();
}

}  // namespace lumbatec
