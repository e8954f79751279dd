// The marker of a numeric field that was blank when a set was stored.
#pragma once

namespace lumbatec {

inline constexpr double kEmptyMarker = 1.1E+38;
// A stored value at or above 1E+38 counts as blank.
inline bool IsEmptyValue(double value) { return value >= 1E+38; }

}  // namespace lumbatec
