// The digitizer's picture frame shpFrame: the picture fitted into it with the landmark
// figure over it, or the camera's live picture during the preview. Mouse presses, moves and
// releases go to the controller in frame units.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "digitizer/digitizer_controller.h"

namespace lumbatec {

class PictureArea : public QWidget {
  Q_OBJECT
 public:
  PictureArea(DigitizerController& controller, QWidget* parent);

  void SetPicture(QImage picture);
  const QImage& Picture() const { return picture_; }
  void SetCameraFrame(const QImage* frame) { cameraFrame_ = frame; }
  // Frame units to widget pixels.
  double Scale() const;
  QPointF ToWidget(Point framePoint) const;

  // Runs after every mouse event the controller handled.
  std::function<void()> afterMouse;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Point ToFrame(const QPointF& widgetPoint) const;
  void PaintCameraView(QPainter& painter);
  void PaintPassingFrame(QPainter& painter, const QRectF& target, const VideoFrame& frame);

  DigitizerController& controller_;
  QImage picture_;
  QPixmap scaled_;  // the picture at the size it was last painted, so drags repaint fast
  const QImage* cameraFrame_ = nullptr;
};

}  // namespace lumbatec
