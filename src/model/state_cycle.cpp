/*
 * Records iteration states in an open-addressing table of 2048 slots that index a fixed array of
 * up to 1024 states. Lookup probes linearly from a hashed slot until it finds an empty slot (new
 * state) or an equal state (a revisit).
 */
#include "model/state_cycle.h"

#include "model/same_bits.h"

#include <bit>

namespace lumbatec {

int StateCycleFinder::Record(IterationState s) {
  if (count_ == kCapacity) return -1;
  const std::uint64_t a = std::bit_cast<std::uint64_t>(s.a);
  const std::uint64_t b = std::bit_cast<std::uint64_t>(s.b);
  // The hash mixes the bits of both doubles, and its top kSlotBits bits pick the first slot. The
  // table is never more than half full, so probing always ends.
  std::uint64_t h = (a ^ std::rotl(b, 29)) * 0x9E3779B97F4A7C15ull;
  constexpr std::uint64_t kMask = (1u << kSlotBits) - 1;
  for (std::uint64_t slot = h >> (64 - kSlotBits);; slot = (slot + 1) & kMask) {
    const int index = slots_[slot];
    if (index < 0) {
      slots_[slot] = static_cast<std::int16_t>(count_);
      states_[count_++] = s;
      return -1;
    }
    if (SameBits(states_[index].a, s.a) && SameBits(states_[index].b, s.b)) return index;
  }
}

}  // namespace lumbatec
