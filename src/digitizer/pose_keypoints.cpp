/*
 * Reads the person mask at a picture point by mapping the point into the network's input square
 * and taking the cell it falls in.
 */
#include "digitizer/pose_keypoints.h"

#include <cmath>

namespace lumbatec {

double MaskValueAt(const PersonMask& mask, Point picture) {
  const auto cellCount = static_cast<std::size_t>(mask.size) * static_cast<std::size_t>(mask.size);
  // An empty mask, or one whose cell count disagrees with its size, reads 0 everywhere.
  if (mask.size <= 0 || mask.cells.size() != cellCount) return 0;
  const Point input = PictureToRegion(mask.region, picture);
  // Example: a 64-cell mask has cells of 4 input pixels, so input x = 130 gives column floor(130 /
  // 4) = 32.
  const double cell = static_cast<double>(kPoseInputSize) / mask.size;
  const double column = std::floor(input.x / cell);
  const double row = std::floor(input.y / cell);
  if (!(column >= 0 && column < mask.size && row >= 0 && row < mask.size)) return 0;
  return mask.cells[static_cast<std::size_t>(row) * mask.size + static_cast<std::size_t>(column)];
}

}  // namespace lumbatec
