/*
 * Gives each numeric field the range of its spin control, and computes one click's value by
 * stepping to the next whole number and clamping it into that range.
 */
#include "main_window/spin_steps.h"

#include <algorithm>
#include <cmath>

namespace lumbatec {

SpinRange SpinRangeOf(Field field) {
  switch (field) {
    case Field::Age: return {15, 100};
    case Field::Ht: return {100, 250};
    case Field::Bw: return {20, 300};
    case Field::Nk: return {-60, 60};
    case Field::T: return {-60, 135};
    case Field::Rh: return {0, 180};
    case Field::K: return {0, 180};
    case Field::V: return {-45, 135};
    case Field::Lw: return {0, 500};
    case Field::Ld: return {-100, 300};
    case Field::Lh: return {-50, 250};
    case Field::La: return {-180, 180};
    case Field::Lmax: return {0, 400};
  }
  // A field outside the switch gets an empty range at 0.
  return {0, 0};
}

double SpinStep(double value, SpinDirection direction, SpinRange range) {
  // floor + 1 and ceil − 1 move a whole number by exactly one and a fraction to its neighbour. At
  // a range end the clamp returns the value itself: Ht 250 up stays 250.
  const double next = direction == SpinDirection::Up ? std::floor(value) + 1 : std::ceil(value) - 1;
  return std::clamp(next, range.minimum, range.maximum);
}

}  // namespace lumbatec
