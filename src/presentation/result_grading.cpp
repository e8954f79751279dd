/*
 * Maps result values to palette indices by comparing each value with fixed bounds; only the
 * acceptance bound depends on the compression criterion. The boundaries are strict: a value equal
 * to a bound takes the next grade.
 */
#include "presentation/result_grading.h"

#include "model/loads.h"
#include "presentation/display_list.h"
#include "presentation/result_graphs.h"

namespace lumbatec {

int ForceColour(double force, double limit) { return force > limit ? kLightRed : kLightGreen; }

double AcceptanceThreshold(int compressionCriterion) {
  return compressionCriterion == kCriterion34kN ? 70 : 84.13;
}

int SecondChartColour(GraphMode mode, double v, double acceptanceThreshold) {
  switch (mode) {
    case GraphMode::Acceptance:
      // An acceptance exactly at the threshold is yellow, and one exactly at 95 is light green.
      return v < acceptanceThreshold ? kLightRed : v < 95 ? kYellow : kLightGreen;
    case GraphMode::Mvc: return v < 5 ? kLightGreen : v < 50 ? kYellow : kLightRed;
    case GraphMode::HoldingTime: return kLightCyan;
  }
  // Reached only for a mode value outside the enum.
  return kLightCyan;
}

int FrictionColour(double frc) { return frc < 0.5 ? kLightGreen : frc < 0.9 ? kYellow : kLightRed; }

}  // namespace lumbatec
