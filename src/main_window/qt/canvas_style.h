// The look of the main window's controls as they scale with the window: the option and
// check-box indicators, the room between an indicator and its text, and the arrows of the
// spin buttons are sized from the control's font, so they grow and shrink with the text
// instead of keeping the toolkit's fixed pixel sizes.
#pragma once

#include <QProxyStyle>

namespace lumbatec {

class CanvasStyle : public QProxyStyle {
  Q_OBJECT
 public:
  CanvasStyle();

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace lumbatec
