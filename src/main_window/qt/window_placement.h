// Where the main window and the result window open: side by side so that the result window
// never covers the main window's graphs, 500 twips below the screen's top edge when there
// is room.
#pragma once

#include <QRect>
#include <QSize>

namespace lumbatec {

struct WindowPlaces {
  QPoint main;    // top-left corner of the main window's frame
  QPoint result;  // top-left corner of the result window's frame
};

// screen: the available area of the screen that holds the main window; the sizes are the
// outer (frame) sizes of the two windows. The pair is centred when it fits side by side;
// otherwise the main window goes to the screen's right edge and the result window beside it
// (PlaceBeside).
WindowPlaces PlaceWindows(const QRect& screen, const QSize& mainSize, const QSize& resultSize);

// The top-left corner of the result window's frame beside the main window's frame on the
// screen: to its right when there is room, else to its left, else below or above it. When it
// fits nowhere it goes to the screen's edge where it covers the least of the main window,
// the left edge when both cover as much: the graphs are on the main window's right side.
QPoint PlaceBeside(const QRect& screen, const QRect& mainFrame, const QSize& resultSize);

// The scales (pixels per twip) of the two windows' first opening: the main window large
// enough that its posture figure reads at a glance (280 pixels on a 1920 x 1080 screen), the
// result window in the room left beside it, never larger than the main window; on small
// screens both shrink, down to their design sizes.
struct WindowScales {
  double main;
  double result;
};
WindowScales DefaultScales(const QRect& screen);

}  // namespace lumbatec
