/*
 * Converts a calculation's results into the float array a stored set keeps.
 */
#include "workbook/stored_results.h"

#include <cmath>
#include <limits>

namespace lumbatec {
namespace {

float ToSingle(double v) {
  // 1e39 becomes +infinity and -1e39 becomes -infinity, rather than going through an out-of-range
  // conversion.
  if (std::abs(v) > std::numeric_limits<float>::max()) {
    return v > 0 ? std::numeric_limits<float>::infinity()
                 : -std::numeric_limits<float>::infinity();
  }
  return static_cast<float>(v);
}

}  // namespace

StoredResults StoredResultsOf(const Results& results) {
  StoredResults out{};
  for (int i = 0; i < kResultColumns; ++i) out[i] = ToSingle(ResultValue(results, i));
  return out;
}

}  // namespace lumbatec
