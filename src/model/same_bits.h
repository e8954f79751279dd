// Equality of doubles bit for bit, for code that reuses a computation only when its input
// is exactly the same.
#pragma once

#include <bit>
#include <cstdint>

namespace lumbatec {

// Whether a and b are the same double bit for bit (unlike ==, -0 and +0 differ, and a NaN
// equals itself).
inline bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace lumbatec
