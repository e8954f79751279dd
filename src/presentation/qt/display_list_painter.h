// Paints a display list with a QPainter: the one renderer of the graphs, the posture
// figure and the printed page, on screen widgets and on printer or PDF pages alike.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTransform>

#include "presentation/display_list.h"

namespace lumbatec {

struct PaintOptions {
  QString fontFamily = QStringLiteral("Noto Sans CJK JP");  // for texts without a face
  qreal defaultFontPixels = 12;  // for texts without a size, in the painter's units
  // Width of a line of weight 1 in logical pixels of the device, whatever the user scale: on
  // a screen with a device pixel ratio of 2 a line of weight 1 is two device pixels wide.
  qreal lineWidth = 1;
  bool antialiasing = false;
};

// The screen colour of a palette index.
QColor PaletteQColor(int index);

// The transform that maps the list's user scale onto the target rectangle.
QTransform UserToTarget(const UserScale& scale, const QRectF& target);

// Paints the list into `target`, given in the painter's current coordinates: clears it to
// the list's background when it has one, maps the user scale onto it and cuts off what
// lies outside (and outside the list's clip boxes). Lines keep their width whatever the
// scale: the options' line width times their weight; texts are
// set in a font of the list's size mapped to the target; hatching follows the list's
// hatch period when it has one. The painter's state is restored afterwards.
void PaintDisplayList(QPainter& painter, const DisplayList& list, const QRectF& target,
                      const PaintOptions& options = {});

}  // namespace lumbatec
