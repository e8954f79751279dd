// The results of a calculation as a stored set keeps them.
#pragma once

#include <array>

#include "model/parameter_set.h"
#include "workbook/stored_set.h"

namespace lumbatec {

using StoredResults = std::array<float, kResultPositions>;

// Positions 1 to 59 hold the results in column order, rounded to single precision (a value
// beyond its range becomes infinite); the positions after them are 0.
StoredResults StoredResultsOf(const Results& results);

}  // namespace lumbatec
