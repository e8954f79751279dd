// The square part of a picture that the pose network sees, and the maps between the
// network's input pixels and picture pixels. Coordinates are continuous: pixel i spans
// i..i+1, so the picture's left edge is x = 0 and its right edge x = width.
#pragma once

#include "model/geometry.h"

namespace lumbatec {

inline constexpr int kPoseInputSize = 256;  // the network's input is 256 x 256 pixels

struct PoseRegion {
  Point centre;      // picture pixels
  double side = 0;   // picture pixels, the length of the square's sides
  double angle = 0;  // radians; the square's x axis in the picture, turned clockwise (y down)
};

// The whole picture letterboxed into the square: centred, side the picture's longer side.
PoseRegion CalcLetterboxRegion(int width, int height);

// The square around a body found in a first pass: centred on the body's centre, side 2.5
// times the distance to the extent point, turned so that the extent point lies straight up.
PoseRegion CalcBodyRegion(Point centre, Point extent);

// A point of the network's input (pixels, 0..kPoseInputSize) in the picture, and back.
Point RegionToPicture(const PoseRegion& region, Point input);
Point PictureToRegion(const PoseRegion& region, Point picture);

}  // namespace lumbatec
