/*
 * Paints the picture frame from the controller's state: the camera view during preview, otherwise
 * a passing video frame or the picture scaled into the state's geometry with the landmark figure
 * over it, then a one-pixel border in every case. Mouse positions are divided by Scale into frame
 * units before they reach the controller, and afterMouse runs after presses and releases.
 * SetPicture drops the cached pixmap so the next paint rebuilds it.
 */
#include "digitizer/qt/picture_area.h"

#include <QMouseEvent>
#include <QPainter>

#include "presentation/qt/display_list_painter.h"

namespace lumbatec {

PictureArea::PictureArea(DigitizerController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
  setObjectName(QStringLiteral("shpFrame"));
  setMouseTracking(false);  // moves matter only while a button is held
}

// Clearing the cache forces a rescale even when the new picture is painted at the same size.
void PictureArea::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  scaled_ = QPixmap();
}

// One factor from the width alone serves both axes, so frame units keep their proportions.
double PictureArea::Scale() const { return width() / kPictureFrameWidth; }

QPointF PictureArea::ToWidget(Point p) const { return {p.x * Scale(), p.y * Scale()}; }

Point PictureArea::ToFrame(const QPointF& p) const { return {p.x() / Scale(), p.y() / Scale()}; }

void PictureArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  const DigitizerState& s = controller_.State();
  if (s.preview) {
    PaintCameraView(painter);
  } else {
    const PictureGeometry& g = s.geometry;
    // The geometry is in frame units and is mapped to widget pixels here.
    const QRectF target(ToWidget({g.left, g.top}), ToWidget({g.left + g.width, g.top + g.height}));
    const QSize size = target.size().toSize();
    if (s.passingFrame) {
      PaintPassingFrame(painter, target, *s.passingFrame);
    } else {
      // Rescales only when the target size changed or after SetPicture; a null picture leaves the
      // pixmap empty, so nothing is drawn.
      if (scaled_.size() != size && !picture_.isNull()) {
        scaled_ = QPixmap::fromImage(
            picture_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
      }
      painter.drawPixmap(target.topLeft(), scaled_);
      PaintOptions options;
      options.antialiasing = true;
      options.lineWidth = 2;
      // The figure is painted over the whole widget, not only over the picture's rectangle.
      PaintDisplayList(painter, s.figure, QRectF(rect()), options);
    }
  }
  painter.setPen(QPen(palette().windowText().color(), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// A video frame while the player moves covers the picture and the figure, as a player does.
void PictureArea::PaintPassingFrame(QPainter& painter, const QRectF& target,
                                    const VideoFrame& frame) {
  // The image wraps frame.pixels without copying, four bytes per pixel, and is used only within
  // this call.
  const QImage image(reinterpret_cast<const uchar*>(frame.pixels.data()), frame.width,
                     frame.height, frame.width * 4, QImage::Format_RGB32);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image);
}

// The camera view fills 0.9 of the frame from 0.05 of its size, the live picture fitted
// into it with its aspect ratio kept.
void PictureArea::PaintCameraView(QPainter& painter) {
  // For example, a 400 by 300 widget gets a black view at (20, 15) that is 360 by 270.
  const QRectF view(0.05 * width(), 0.05 * height(), 0.9 * width(), 0.9 * height());
  painter.fillRect(view, Qt::black);
  if (!cameraFrame_ || cameraFrame_->isNull()) return;
  QSizeF size = cameraFrame_->size();
  size.scale(view.size(), Qt::KeepAspectRatio);
  // The fitted size is centred in the view, leaving black bars on the two sides that are left
  // over.
  const QRectF target(view.center() - QPointF(size.width() / 2, size.height() / 2), size);
  painter.drawImage(target, *cameraFrame_);
}

void PictureArea::mousePressEvent(QMouseEvent* event) {
  controller_.OnMousePress(ToFrame(event->position()));
  update();
  if (afterMouse) afterMouse();
}

void PictureArea::mouseMoveEvent(QMouseEvent* event) {
  // Without a drag under way, moves are ignored even while a button is held.
  if (!controller_.State().dragging) return;
  controller_.OnMouseMove(ToFrame(event->position()));
  update();
}

// No update here; afterMouse runs whatever follows the release.
void PictureArea::mouseReleaseEvent(QMouseEvent*) {
  controller_.OnMouseRelease();
  if (afterMouse) afterMouse();
}

}  // namespace lumbatec
