// The workbook: the stored parameter sets of the open parameter file and the current one.
#pragma once

#include <vector>

#include "workbook/stored_set.h"

namespace lumbatec {

inline constexpr int kListCapacity = 2000;

struct ParameterList {
  std::vector<StoredSet> sets;  // positions 1 to Count() are sets[0] to sets[Count() - 1]
  int current = 1;              // 1-based current position; 1 whenever the list is empty

  int Count() const { return static_cast<int>(sets.size()); }

  friend bool operator==(const ParameterList&, const ParameterList&) = default;
};

}  // namespace lumbatec
