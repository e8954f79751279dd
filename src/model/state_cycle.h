// Finding the first state that an iteration revisits bit for bit, for iterations that can
// run into a cycle instead of settling.
#pragma once

#include <array>
#include <cstdint>

namespace lumbatec {

// The state of one pass of an iteration: two doubles that decide all later passes.
struct IterationState {
  double a;
  double b;
};

// Remembers up to kCapacity states in the order of their passes and tells, for each new
// one, whether an earlier pass had the same state bit for bit.
class StateCycleFinder {
 public:
  static constexpr int kCapacity = 1024;

  StateCycleFinder() { slots_.fill(-1); }

  // Records the state of the next pass; returns the number of the earlier pass (counted
  // from the first one recorded) with the same state, or -1. Once kCapacity states are
  // recorded, it records no more and answers -1.
  int Record(IterationState s);

 private:
  static constexpr int kSlotBits = 11;  // twice the capacity: short probe chains
  std::array<IterationState, kCapacity> states_;
  std::array<std::int16_t, 1 << kSlotBits> slots_;  // index into states_, or -1
  int count_ = 0;
};

}  // namespace lumbatec
