// What the player shows as text and numbers: clip times, the frame scroll bar, the labels
// and the names proposed for a video frame.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "digitizer/video_player.h"

namespace lumbatec {
namespace {

constexpr int kScrollUnits = 32000;  // a 16-bit scroll bar's comfortable range

std::string TwoDigits(long long value) {
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", value % 100);
  return text;
}

// Whole numbers as players round them: halves to the even number.
long long RoundHalfEven(double value) { return std::llrint(value); }

}  // namespace

std::string ClipTime(double seconds) {
  // Rounded to hundredths first, so that 59.996 s reads one minute, not 59 s and "00".
  const long long hundredths = RoundHalfEven(std::max(0.0, seconds) * 100);
  const long long whole = hundredths / 100;
  const long long minutes = whole / 60;
  return TwoDigits(minutes / 60) + ":" + TwoDigits(minutes % 60) + ":" + TwoDigits(whole % 60) +
         "." + TwoDigits(hundredths % 100);
}

FrameScrollBar CalcFrameScrollBar(int frameCount, int frame) {
  FrameScrollBar bar;
  bar.step = frameCount <= kScrollUnits ? 1 : frameCount / kScrollUnits + 1;
  // The last value reaches the last frame, frameCount - 1.
  bar.maximum = static_cast<int>(RoundHalfEven(std::max(0, frameCount - 1) / double(bar.step)));
  bar.smallChange = bar.step;
  bar.largeChange =
      std::max(1, static_cast<int>(RoundHalfEven(frameCount / double(bar.step) / 50)));
  bar.value = static_cast<int>(RoundHalfEven(frame / double(bar.step)));
  return bar;
}

std::string FrameSetName(int frame) {
  char text[16];
  std::snprintf(text, sizeof text, "%06d", frame);
  return text;
}

std::string FrameImageName(const std::string& videoPath, int frame) {
  return videoPath.substr(0, videoPath.size() - std::min<size_t>(4, videoPath.size())) +
         FrameSetName(frame) + ".jpg";
}

std::string VideoPlayer::FrameLabel() const {
  const auto number = [&](int frame) {
    std::string text = std::to_string(frame);
    // A clip without a frame rate has no times.
    if (framesPerSecond_ > 0) text += "[" + ClipTime(frame / framesPerSecond_) + "]";
    return text;
  };
  return "フレーム: " + number(current_) + " / " + number(frameCount_);
}

std::string VideoPlayer::StatusLabel() const {
  switch (status_) {
    case PlayerStatus::Playing:
      return "ステイタス: playing";
    case PlayerStatus::Stopped:
      return "ステイタス: stopped";
    case PlayerStatus::Opened:
      break;
  }
  return "ステイタス: ";
}

FrameScrollBar VideoPlayer::ScrollBar() const { return CalcFrameScrollBar(frameCount_, Target()); }

}  // namespace lumbatec
