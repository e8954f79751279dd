// The digitizer window's video player: its buttons and scroll bar, the labels, the playback
// timer, and the frame reads on a thread of their own so that the window never waits for
// the decoder.
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "digitizer/qt/digitizer_window.h"

namespace lumbatec {

void DigitizerWindow::ConnectPlayerControls() {
  const std::pair<const char*, void (DigitizerController::*)()> handlers[] = {
      {"cmdTop", &DigitizerController::OnFirstFrame},
      {"cmdBFrame", &DigitizerController::OnPreviousFrame},
      {"cmdRPlay", &DigitizerController::OnReversePlay},
      {"cmdStopPause", &DigitizerController::OnStopPlayer},
      {"cmdPlay", &DigitizerController::OnPlay},
      {"cmdNFrame", &DigitizerController::OnNextFrame},
      {"cmdBottom", &DigitizerController::OnLastFrame}};
  for (QPushButton* button : w_.player) {
    for (const auto& [name, handler] : handlers) {
      if (button->objectName() != QLatin1String(name)) continue;
      connect(button, &QPushButton::clicked, this,
              [this, handler = handler] { Forward([&] { (controller_.*handler)(); }); });
    }
  }
  // On every change, also while the thumb is dragged.
  connect(w_.hsFramePosition, &QScrollBar::valueChanged, this,
          [this](int value) { Forward([&] { controller_.OnFrameScroll(value); }); });
  playTimer_.setSingleShot(true);
  playTimer_.setTimerType(Qt::PreciseTimer);
  connect(&playTimer_, &QTimer::timeout, this,
          [this] { Forward([&] { controller_.OnPlayTick(); }); });
}

void DigitizerWindow::SyncPlayer() {
  const VideoPlayer& player = controller_.Player();
  w_.lblFramePosition->setText(player.IsOpen() ? QString::fromStdString(player.FrameLabel())
                                               : QString());
  w_.lblAviStatus->setText(QString::fromStdString(player.StatusLabel()));
  const FrameScrollBar bar = player.ScrollBar();
  QScrollBar* scroll = w_.hsFramePosition;
  const QSignalBlocker quiet(scroll);  // the window's own setting is no scroll event
  scroll->setRange(0, bar.maximum);
  scroll->setSingleStep(bar.smallChange);
  scroll->setPageStep(bar.largeChange);
  if (!scroll->isSliderDown()) scroll->setValue(bar.value);
}

void DigitizerWindow::ReadFrameAsync(std::function<FrameRead()> read,
                                     std::function<void(FrameRead)> done) {
  reader_.Read(std::move(read), [this, done = std::move(done)](FrameRead result) {
    Forward([&] { done(std::move(result)); });
  });
}

void DigitizerWindow::StartPlayTimer(int milliseconds) { playTimer_.start(milliseconds); }

void DigitizerWindow::StopPlayTimer() { playTimer_.stop(); }

}  // namespace lumbatec
