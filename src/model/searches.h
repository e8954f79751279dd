// Step searches that change one angle of the working set in steps of 0.1 degree until a
// quantity of the posture reaches a target. They run the posture (and for the balance
// searches the centres of gravity) on the working set for every candidate; the posture
// left behind is that of the last candidate evaluated.
#pragma once

#include "model/model_state.h"
#include "model/same_bits.h"
#include "model/vector_state.h"

namespace lumbatec {

struct StepSearchLimits {
  double lower;           // bounds of the angle, degrees
  double upper;
  int limit;              // steps allowed: at most limit + 1 are taken
  bool stopOnSmallError;  // also stop once the chosen error is below 1e-4
};

// Improves x in steps of 0.1 to bring err(x) to zero; returns the chosen x.
//
// Each step takes the candidates x - 0.1, x, x + 0.1 (the outer ones kept within the
// bounds) and chooses the first, then the middle one if its error is not larger, then the
// last one if its error is smaller. A step repeats two candidates of the step before, so
// err runs only for a candidate whose bits it has not just seen; err must depend on the
// candidate alone. The state err leaves behind is that of candidate 3 of the last step,
// as if every candidate had been evaluated in order: when the last evaluation was of
// another candidate, candidate 3 is evaluated once more at the end.
template <class ErrorFunction>
double StepSearch(double x, const StepSearchLimits& lim, ErrorFunction err) {
  ClearUpperVectorState();
  double known[3], knownErrors[3];  // the candidates of the step before and their errors
  int knownCount = 0;
  double lastEvaluated = 0;
  double candidates[3];
  for (int counter = lim.limit;; --counter) {
    candidates[0] = x - 0.1;
    candidates[1] = x;
    candidates[2] = x + 0.1;
    if (candidates[0] < lim.lower) candidates[0] = lim.lower;
    if (candidates[2] > lim.upper) candidates[2] = lim.upper;
    double errors[3];
    for (int i = 0; i < 3; ++i) {
      const double* hit = nullptr;
      for (int j = 0; j < i && !hit; ++j) {
        if (SameBits(candidates[j], candidates[i])) hit = &errors[j];
      }
      for (int j = 0; j < knownCount && !hit; ++j) {
        if (SameBits(known[j], candidates[i])) hit = &knownErrors[j];
      }
      if (hit) {
        errors[i] = *hit;
      } else {
        errors[i] = err(candidates[i]);
        lastEvaluated = candidates[i];
      }
    }
    int chosen = 0;
    if (errors[1] <= errors[chosen]) chosen = 1;
    if (errors[2] < errors[chosen]) chosen = 2;
    x = candidates[chosen];
    if ((lim.stopOnSmallError && errors[chosen] < 1e-4) || chosen == 1) break;
    if (counter - 1 < 0) break;
    for (int i = 0; i < 3; ++i) {
      known[i] = candidates[i];
      knownErrors[i] = errors[i];
    }
    knownCount = 3;
  }
  if (!SameBits(lastEvaluated, candidates[2])) err(candidates[2]);
  return x;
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
