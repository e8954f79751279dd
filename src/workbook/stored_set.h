// A parameter set as the workbook stores it: what the analyst typed (lengths in centimetres,
// blank fields marked), the digitizer's landmarks and the results of its latest calculation.
#pragma once

#include <array>
#include <string>

#include "model/empty_value.h"

namespace lumbatec {

// Results held per set, and how many of them the model fills.
inline constexpr int kResultPositions = 70;
inline constexpr int kResultColumns = 59;

struct StoredSet {
  // The 18 numbers, in the column order of the parameter file.
  enum Column : int {
    Sex,           // 1 male, 2 female
    Age,           // years
    Height,        // cm
    Weight,        // kg
    StandSit,      // 1 standing, 2 sitting (key "Stand/Sit")
    BackRestUse,   // 1 back rest used, 0 not
    NeckAngle,     // degrees
    TrunkIncli,    // degrees
    HipAngle,      // degrees, lumbar flexion
    KneeAngle,     // degrees
    AnkleAngle,    // degrees
    LoadWeight,    // kgf
    LoadDist,      // cm
    LoadHeight,    // cm
    LoadAngle,     // degrees
    BackStrength,  // kg
    GroundPoint1,  // 0 both feet, 1 both knees
    GroundPoint2,  // 0 none .. 7 both knees
    kColumnCount
  };

  std::string Name;                             // trimmed when stored from the name box
  std::array<double, kColumnCount> Numbers{};   // kEmptyMarker where the box was blank
  std::string FDirec = "R";                     // facing of the landmark frame, "R" or "L"
  // XpHead, YpHead, XpShoulder, YpShoulder, XpTroch, YpTroch, XpKnee, YpKnee, XpFoot,
  // YpFoot, XpLoad, YpLoad in the digitizer's picture fractions; all 0 without landmarks.
  std::array<double, 12> Landmarks{};
  // Result position k (1-based) is Results[k - 1]; 1 to 59 in the order of ResultKey.
  std::array<float, kResultPositions> Results{};

  friend bool operator==(const StoredSet&, const StoredSet&) = default;
};

}  // namespace lumbatec
