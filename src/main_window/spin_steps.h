// The spin arrows' arithmetic: each numeric box's range and the number one click gives.
#pragma once

#include "model/input_form.h"

namespace lumbatec {

// Spin arrows: a click steps the box's number by one within the control's range.
enum class SpinDirection { Down = -1, Up = 1 };

struct SpinRange {
  double minimum;
  double maximum;
};

// The range of the spin control beside a numeric box.
SpinRange SpinRangeOf(Field field);

// The number one click gives: the next whole number in the direction (97.5 goes to 98 or
// 97), kept within the range.
double SpinStep(double value, SpinDirection direction, SpinRange range);

}  // namespace lumbatec
