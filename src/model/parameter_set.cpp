/*
 * Maps a flat result index 0..58 onto Results. Indices 0 to 10 are the scalar fields; indices 11
 * and up are four groups of 12 joint values. The key and the value both come from the same index
 * arithmetic. For example, i = 30 gives group 19 / 12 = 1 and joint 19 % 12 = 7, so "MomPHip".
 */
#include "model/parameter_set.h"

namespace lumbatec {
namespace {

// kScalarResults and kScalarKeys must list the same fields in the same order.
constexpr std::array<double Results::*, 11> kScalarResults = {
    &Results::Fc,   &Results::Fs,    &Results::Fm,    &Results::Fmab,
    &Results::Fcnk, &Results::Fmnk,  &Results::Frc,   &Results::ACGx,
    &Results::ACGWy, &Results::FcLim, &Results::FmLim};
constexpr std::array<std::string_view, 11> kScalarKeys = {
    "Fc", "Fs", "Fm", "Fmab", "Fcnk", "Fmnk", "Frc", "ACGx", "ACGWy", "FcLim", "FmLim"};
constexpr std::array<JointValues Results::*, 4> kGroups = {
    &Results::Mom, &Results::MomP, &Results::MomMVC, &Results::MomTTM};
constexpr std::array<std::string_view, 4> kGroupPrefixes = {"Mom", "MomP", "MomMVC", "MomTTM"};

}  // namespace

std::string ResultKey(int i) {
  // Precondition: 0 <= i < kResultCount.
  if (i < 11) return std::string(kScalarKeys[i]);
  const int g = (i - 11) / kJointCount;
  const int j = (i - 11) % kJointCount;
  return std::string(kGroupPrefixes[g]) + std::string(kJointNames[j]);
}

double& ResultValue(Results& results, int i) {
  if (i < 11) return results.*kScalarResults[i];
  const int g = (i - 11) / kJointCount;
  const int j = (i - 11) % kJointCount;
  return results.*kGroups[g].*kJointFields[j];
}

double ResultValue(const Results& results, int i) {
  return ResultValue(const_cast<Results&>(results), i);
}

// Only the 20 inputs are copied; Name, FDirec, Landmarks and results of the target stay as they
// were.
void CopyInputFields(const ParameterSet& from, ParameterSet& to) {
  for (auto field : kInputFields) to.*field = from.*field;
}

}  // namespace lumbatec
