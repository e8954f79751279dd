#include "main_window/qt/window_placement.h"

#include <algorithm>

#include "main_window/qt/result_window.h"
#include "main_window/qt/scaled_canvas.h"
#include "presentation/result_graphs.h"

namespace lumbatec {
namespace {

constexpr int kTopGap = 500 / 15;  // 500 twips
constexpr int kSideGap = 20 / 15;  // 20 twips between the two windows

// The start of a span of length size along an edge from low to high (one past the end),
// as near to wanted as the edge allows; the low end when the span is longer.
int Clamped(int wanted, int size, int low, int high) {
  return std::max(low, std::min(wanted, high - size));
}

}  // namespace

WindowPlaces PlaceWindows(const QRect& screen, const QSize& mainSize, const QSize& resultSize) {
  const int top = mainSize.height() + kTopGap > screen.height() ? 0 : kTopGap;
  const int pairWidth = mainSize.width() + resultSize.width() + kSideGap;
  // A pair too wide for the screen leaves the room at the left for the result window.
  const int left = pairWidth > screen.width() ? std::max(0, screen.width() - mainSize.width())
                                              : (screen.width() - pairWidth) / 2;
  WindowPlaces places;
  places.main = screen.topLeft() + QPoint(left, top);
  places.result = PlaceBeside(screen, QRect(places.main, mainSize), resultSize);
  return places;
}

QPoint PlaceBeside(const QRect& screen, const QRect& mainFrame, const QSize& resultSize) {
  const int screenRight = screen.x() + screen.width();  // one past the last column
  const int screenBottom = screen.y() + screen.height();
  const int mainRight = mainFrame.x() + mainFrame.width();
  const int mainBottom = mainFrame.y() + mainFrame.height();
  const int besideY = Clamped(mainFrame.y(), resultSize.height(), screen.y(), screenBottom);
  const int stackedX = Clamped(mainFrame.x(), resultSize.width(), screen.x(), screenRight);

  if (mainRight + kSideGap + resultSize.width() <= screenRight) {
    return {mainRight + kSideGap, besideY};
  }
  if (mainFrame.x() - kSideGap - resultSize.width() >= screen.x()) {
    return {mainFrame.x() - kSideGap - resultSize.width(), besideY};
  }
  if (mainBottom + kSideGap + resultSize.height() <= screenBottom) {
    return {stackedX, mainBottom + kSideGap};
  }
  if (mainFrame.y() - kSideGap - resultSize.height() >= screen.y()) {
    return {stackedX, mainFrame.y() - kSideGap - resultSize.height()};
  }
  // Nowhere free: as little of the main window covered as the screen's edges allow.
  const int coveredAtLeft = std::max(0, screen.x() + resultSize.width() - mainFrame.x());
  const int coveredAtRight = std::max(0, mainRight - (screenRight - resultSize.width()));
  const int x = coveredAtRight < coveredAtLeft ? screenRight - resultSize.width() : screen.x();
  return {x, besideY};
}

WindowScales DefaultScales(const QRect& screen) {
  constexpr double kSmallest = 1.0 / ScaledCanvas::kTwipsPerPixel;  // the design size
  // The posture figure at least 280 pixels square, where the screen is high enough.
  constexpr double kFigureScale = 280.0 / kPicPSPlace.width;
  // The result text at no less than 1.2 times its design size, where the screen allows.
  constexpr double kReadableResult = 1.2 / ScaledCanvas::kTwipsPerPixel;
  // Outside the canvases: title bar, menu bar and status line in height; the two windows'
  // side borders and the gap between them in width.
  constexpr double kChromeHeight = 80;
  constexpr double kChromeWidth = 40;

  const double width = screen.width() - kChromeWidth;
  const auto resultRoom = [&](double main) {
    return (width - main * ScaledCanvas::kDesignWidth) / ResultWindow::kDesignWidth;
  };
  double main =
      std::min(kFigureScale, (screen.height() - kChromeHeight) / ScaledCanvas::kDesignHeight);
  if (resultRoom(main) < kReadableResult) {
    // Too narrow for both at that size: the main window gives way to a readable result text.
    main = std::min(main, (width - kReadableResult * ResultWindow::kDesignWidth) /
                              ScaledCanvas::kDesignWidth);
  }
  main = std::max(kSmallest, main);
  return {main, std::max(kSmallest, std::min(main, resultRoom(main)))};
}

}  // namespace lumbatec
