// Step searches that change one angle of the working set in steps of 0.1 degree until a
// quantity of the posture reaches a target. They run the posture (and for the balance
// searches the centres of gravity) on the working set for every candidate; the posture
// left behind is that of the last candidate evaluated.
#pragma once

#include "model/model_state.h"

namespace lumbatec {

struct StepSearchLimits {
  double lower;           // bounds of the angle, degrees
  double upper;
  int limit;              // steps allowed: at most limit + 1 are taken
  bool stopOnSmallError;  // also stop once the chosen error is below 1e-4
};

// Improves x in steps of 0.1 to bring err(x) to zero; returns the chosen x.
template <class ErrorFunction>
double StepSearch(double x, const StepSearchLimits& lim, ErrorFunction err) {
  for (int counter = lim.limit;; --counter) {
    double candidates[3] = {x - 0.1, x, x + 0.1};
    if (candidates[0] < lim.lower) candidates[0] = lim.lower;
    if (candidates[2] > lim.upper) candidates[2] = lim.upper;
    double errors[3];
    for (int i = 0; i < 3; ++i) errors[i] = err(candidates[i]);
    int chosen = 0;
    if (errors[1] <= errors[chosen]) chosen = 1;
    if (errors[2] < errors[chosen]) chosen = 2;
    x = candidates[chosen];
    if ((lim.stopOnSmallError && errors[chosen] < 1e-4) || chosen == 1) return x;
    if (counter - 1 < 0) return x;
  }
}

// Changes V (and Rh) so that ACGx comes as close to x0 as the steps allow.
void BalanceByAnkle(ModelState& m, double x0);
// Changes V and K (and Rh) so that ACGx comes close to x0 while the hip keeps the height
// above the ankle it had in the previous set.
void BalanceByKneeAndAnkle(ModelState& m, double x0);
// Changes T (and Rh) so that the shoulder-to-load distance comes close to r0.
void TrunkForReach(ModelState& m, double r0);
// Changes T so that a sin T + bc cos T + c comes close to 0.
void TrunkForHeight(ModelState& m, double a, double bc, double c);

}  // namespace lumbatec
