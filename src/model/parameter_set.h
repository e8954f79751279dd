// The posture parameter set: the inputs an analyst gives for one working situation,
// the six digitizer landmarks and the 59 results the model computes for it.
#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace lumbatec {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One value per joint, in the order of the result columns.
struct JointValues {
  double Elbow = kNaN;
  double ElbowL = kNaN;     // arm holding the load (one hand or one elbow on a support)
  double ElbowG = kNaN;     // arm on the support
  double Shoulder = kNaN;
  double ShoulderL = kNaN;
  double ShoulderG = kNaN;
  double L5S1 = kNaN;
  double Hip = kNaN;
  double Knee = kNaN;
  double Ankle = kNaN;
  double Head = kNaN;       // neck, C7/T1
  double Total = kNaN;
};

inline constexpr int kJointCount = 12;
// Joint suffixes of the result keys, in column order.
inline constexpr std::array<std::string_view, kJointCount> kJointNames = {
    "Elbow", "ElbowL", "ElbowG", "Shoulder", "ShoulderL", "ShoulderG",
    "L5S1",  "Hip",    "Knee",   "Ankle",    "Head",      "Total"};
inline constexpr std::array<double JointValues::*, kJointCount> kJointFields = {
    &JointValues::Elbow,    &JointValues::ElbowL,    &JointValues::ElbowG,
    &JointValues::Shoulder, &JointValues::ShoulderL, &JointValues::ShoulderG,
    &JointValues::L5S1,     &JointValues::Hip,       &JointValues::Knee,
    &JointValues::Ankle,    &JointValues::Head,      &JointValues::Total};

// The 59 results of one evaluation.
struct Results {
  double Fc = kNaN;     // N, L5/S1 disc compression, never negative
  double Fs = kNaN;     // N, L5/S1 disc shear
  double Fm = kNaN;     // N, erector spinae force
  double Fmab = kNaN;   // N, rectus abdominis force
  double Fcnk = kNaN;   // N, C7/T1 compression
  double Fmnk = kNaN;   // N, neck muscle force
  double Frc = kNaN;    // 0..1, static friction coefficient the feet need
  double ACGx = kNaN;   // m, centre of gravity of body and load, from the ankle
  double ACGWy = kNaN;  // kgf, total vertical force at that centre
  double FcLim = kNaN;  // N, compression limit of the chosen criterion
  double FmLim = kNaN;  // N, erector spinae limit from the back strength
  JointValues Mom;      // Nm, joint moments (Total: sum of absolute moments)
  JointValues MomP;     // 0..1, share of the population strong enough
  JointValues MomMVC;   // %, demand in per cent of the mean maximum
  JointValues MomTTM;   // minutes 0..20, holding time
};

inline constexpr int kResultCount = 59;

// Result key number i (0-based) in the column order of the parameter file.
std::string ResultKey(int i);
// The result value number i (0-based) in that order.
double& ResultValue(Results& results, int i);
double ResultValue(const Results& results, int i);

// Input fields 1 to 20 of a set, as the working set holds them (lengths in metres).
struct ParameterSet {
  double Sex = 1;       // 1 male, 2 female
  double Age = 30;      // years
  double Ht = 1.7;      // m
  double Bw = 60;       // kg
  double Stnd = 1;      // 1 standing, 2 sitting
  double BackRest = 0;  // 1 back rest in use (sitting only), else 0
  double Nk = 0;        // degrees, neck forward inclination relative to the trunk line
  double T = 40;        // degrees, trunk forward inclination
  double Rh = 100;      // degrees, lumbar flexion (keyed HipAngle)
  double K = 130;       // degrees, knee flexion
  double V = 80;        // degrees, ankle flexion
  double Lw = 20;       // kgf, load weight or force
  double Ld = 0.6;      // m, horizontal distance hip joint to load
  double Lh = 0.7;      // m, height of the load point
  double La = 0;        // degrees, direction of the load force from straight down
  double Lmax = 100;    // kg, back strength
  double Sa = 0;        // degrees, shoulder angle hip-shoulder-elbow (derived)
  double Ea = 0;        // degrees, elbow flexion (derived)
  double GPoint1 = 0;   // 0 both feet, 1 both knees
  double GPoint2 = 0;   // 0 none .. 7 both knees

  std::string Name;
  std::string FDirec = "R";
  std::array<double, 12> Landmarks{};  // XpHead, YpHead, ... XpLoad, YpLoad

  Results results;
};

// The hip angle the other posture angles tie it to: Rh = 90 - T - V + K.
inline double LinkedHipAngle(const ParameterSet& s) { return 90 - s.T - s.V + s.K; }

inline constexpr int kInputFieldCount = 20;
// Input fields 1 to 20 in their fixed order.
inline constexpr std::array<double ParameterSet::*, kInputFieldCount> kInputFields = {
    &ParameterSet::Sex, &ParameterSet::Age,  &ParameterSet::Ht,      &ParameterSet::Bw,
    &ParameterSet::Stnd, &ParameterSet::BackRest, &ParameterSet::Nk, &ParameterSet::T,
    &ParameterSet::Rh,  &ParameterSet::K,    &ParameterSet::V,       &ParameterSet::Lw,
    &ParameterSet::Ld,  &ParameterSet::Lh,   &ParameterSet::La,      &ParameterSet::Lmax,
    &ParameterSet::Sa,  &ParameterSet::Ea,   &ParameterSet::GPoint1, &ParameterSet::GPoint2};

// Copies input fields 1 to 20 (what the previous-set slot keeps).
void CopyInputFields(const ParameterSet& from, ParameterSet& to);

}  // namespace lumbatec
