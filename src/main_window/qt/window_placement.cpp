#include "main_window/qt/window_placement.h"

#include <algorithm>

#include "main_window/qt/result_window.h"
#include "main_window/qt/scaled_canvas.h"

namespace lumbatec {
namespace {

constexpr int kTopGap = 500 / 15;  // 500 twips
constexpr int kSideGap = 20 / 15;  // 20 twips between the two windows

}  // namespace

WindowPlaces PlaceWindows(const QRect& screen, const QSize& mainSize, const QSize& resultSize) {
  WindowPlaces places;
  const int top = mainSize.height() + kTopGap > screen.height() ? 0 : kTopGap;
  const int pairWidth = mainSize.width() + resultSize.width() + kSideGap;
  const int left = pairWidth > screen.width() ? 0 : (screen.width() - pairWidth) / 2;
  places.main = screen.topLeft() + QPoint(left, top);
  int resultLeft = left + mainSize.width() + kSideGap;
  if (resultLeft + resultSize.width() > screen.width()) {
    resultLeft = screen.width() - resultSize.width();
  }
  places.result = screen.topLeft() + QPoint(resultLeft, top);
  return places;
}

double DefaultScale(const QRect& screen) {
  // Three halves of the design size on a 1920 x 1080 screen; less on smaller screens.
  constexpr double kPreferred = 1.5 / ScaledCanvas::kTwipsPerPixel;
  const double pairTwips = ScaledCanvas::kDesignWidth + ResultWindow::kDesignWidth + 600;
  const double byWidth = screen.width() / pairTwips;
  const double byHeight = (screen.height() - 150) / (ScaledCanvas::kDesignHeight + 1000);
  return std::max(1.0 / ScaledCanvas::kTwipsPerPixel, std::min({kPreferred, byWidth, byHeight}));
}

}  // namespace lumbatec
