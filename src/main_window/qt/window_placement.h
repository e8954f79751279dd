// Where the main window and the result window open: the pair side by side, centred across
// the screen, 500 twips below its top edge when there is room.
#pragma once

#include <QRect>
#include <QSize>

namespace lumbatec {

struct WindowPlaces {
  QPoint main;    // top-left corner of the main window's frame
  QPoint result;  // top-left corner of the result window's frame
};

// screen: the available area; the sizes are the outer (frame) sizes of the two windows.
WindowPlaces PlaceWindows(const QRect& screen, const QSize& mainSize, const QSize& resultSize);

// The scale (pixels per twip) of the main window's first opening: large enough to read
// well, small enough that both windows fit side by side on the screen.
double DefaultScale(const QRect& screen);

}  // namespace lumbatec
