/*
 * Sizes the option and check-box indicators and their label spacing in ems of each control's font,
 * and draws the four arrow primitives as filled triangles sized the same way. pixelMetric and
 * drawPrimitive apply this only when a widget is given, and pass every other metric and primitive
 * to the base style.
 */
#include "main_window/qt/canvas_style.h"

#include <QPainter>
#include <QPolygonF>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace lumbatec {
namespace {

// Sizes in ems of the control's font.
constexpr double kIndicatorEm = 0.9;  // an option's circle, a check box's square
constexpr double kSpacingEm = 0.3;    // between the indicator and the text
constexpr double kArrowEm = 0.6;      // the base of an arrow

// The font's size in pixels, even when the font is given in points.
double FontPixels(const QWidget* widget) { return QFontInfo(widget->font()).pixelSize(); }

// Rounded and never below one pixel: with a 16 px font an indicator is lround(14.4) = 14 and the
// spacing lround(4.8) = 5.
int Ems(const QWidget* widget, double ems) {
  return std::max(1, static_cast<int>(std::lround(ems * FontPixels(widget))));
}

bool IsArrow(QStyle::PrimitiveElement element) {
  return element == QStyle::PE_IndicatorArrowUp || element == QStyle::PE_IndicatorArrowDown ||
         element == QStyle::PE_IndicatorArrowLeft || element == QStyle::PE_IndicatorArrowRight;
}

// A filled triangle centred in rect, its base kArrowEm of the font wide (less when the rect
// is too small), pointing the arrow's way.
QPolygonF Arrow(QStyle::PrimitiveElement element, const QRectF& rect, double fontPixels) {
  const bool vertical =
      element == QStyle::PE_IndicatorArrowUp || element == QStyle::PE_IndicatorArrowDown;
  const double along = vertical ? rect.height() : rect.width();   // the arrow's direction
  const double across = vertical ? rect.width() : rect.height();  // its base
  // Example: a 16 px font in an up arrow's 12 by 20 rect gives min(9.6, 8.4, 24) = 8.4, so the
  // rect's width limits the base.
  const double base = std::min({kArrowEm * fontPixels, 0.7 * across, 1.2 * along});
  const double half = base / 2;
  // The triangle's height is half its base and it is centred on the rect's centre, reaching h/2 to
  // each side of it along the arrow.
  const double h = base / 2;  // a right angle at the tip
  const QPointF c = rect.center();
  switch (element) {
    case QStyle::PE_IndicatorArrowUp:
      return QPolygonF(
          {{c.x() - half, c.y() + h / 2}, {c.x() + half, c.y() + h / 2}, {c.x(), c.y() - h / 2}});
    case QStyle::PE_IndicatorArrowDown:
      return QPolygonF(
          {{c.x() - half, c.y() - h / 2}, {c.x() + half, c.y() - h / 2}, {c.x(), c.y() + h / 2}});
    case QStyle::PE_IndicatorArrowLeft:
      return QPolygonF(
          {{c.x() + h / 2, c.y() - half}, {c.x() + h / 2, c.y() + half}, {c.x() - h / 2, c.y()}});
    default:
      return QPolygonF(
          {{c.x() - h / 2, c.y() - half}, {c.x() - h / 2, c.y() + half}, {c.x() + h / 2, c.y()}});
  }
}

}  // namespace

CanvasStyle::CanvasStyle() : QProxyStyle(nullptr) {}

int CanvasStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  // Without a widget there is no font to scale by, so the base style's size is used.
  if (widget) {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
        return Ems(widget, kIndicatorEm);
      case PM_RadioButtonLabelSpacing:
      case PM_CheckBoxLabelSpacing:
        return Ems(widget, kSpacingEm);
      default:
        break;
    }
  }
  return QProxyStyle::pixelMetric(metric, option, widget);
}

void CanvasStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
  if (!widget || !IsArrow(element)) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // A disabled control's arrow takes the disabled button text colour.
  const QPalette::ColorGroup group =
      option->state & State_Enabled ? QPalette::Active : QPalette::Disabled;
  // The painter's state is saved and restored so the hint, pen and brush set here do not reach
  // later drawing.
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(Qt::NoPen);
  painter->setBrush(option->palette.color(group, QPalette::ButtonText));
  painter->drawPolygon(Arrow(element, QRectF(option->rect), FontPixels(widget)));
  painter->restore();
}

}  // namespace lumbatec
