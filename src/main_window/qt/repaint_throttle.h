// Paces the repaints of a long command: the first is due at once, each later one when the
// interval has passed since the last that was due.
#pragma once

#include <chrono>
#include <optional>

namespace lumbatec {

class RepaintThrottle {
 public:
  using Clock = std::chrono::steady_clock;

  explicit RepaintThrottle(Clock::duration interval) : interval_(interval) {}

  bool Due(Clock::time_point now) {
    if (last_ && now - *last_ < interval_) return false;
    last_ = now;
    return true;
  }

 private:
  Clock::duration interval_;
  std::optional<Clock::time_point> last_;
};

}  // namespace lumbatec
