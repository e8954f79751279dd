// The sensitivity table of the what-if window as a display list: for every numeric box, how
// much Fc changes for one click of its spin arrows, the most helpful click first.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "main_window/what_if_sweep.h"
#include "presentation/display_list.h"

namespace lumbatec {

inline constexpr int kSensitivityColumns = 5;

// The texts of a row: the box, its number now, Fc's change for a click up and for a click
// down ("+12.3", "-4.5", "—" where no click is possible), and the helpful click
// ("▼ 1 下げる" when it lowers Fc, "変化なし", or "—").
std::array<std::string, kSensitivityColumns> SensitivityCells(const SensitivityRow& row);

// The table with its header; the helpful click in green. The caption above it names Fc's
// value now.
DisplayList MakeSensitivityTable(const std::vector<SensitivityRow>& rows, double fcNow,
                                 double width, double fontSize);

}  // namespace lumbatec
