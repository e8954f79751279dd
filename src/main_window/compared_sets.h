// The sets the comparison window offers: the working set as the main window shows it, and
// every stored set evaluated as showing it would evaluate it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "main_window/main_state.h"
#include "presentation/comparison.h"

namespace lumbatec {

inline constexpr char kWorkingSetChoice[] = "作業中のセット";

// The entries of the choice boxes: the working set, then "No.1 name" and so on.
std::vector<std::string> ComparisonChoices(const MainState& s);

// Choice 0: the working set with the results and figure the window shows, none when they
// are cleared (invalid inputs). Choice k: stored set k shown in a copy of the controls and
// calculated with its back-muscle limit (the window and the workbook stay as they are);
// none when its inputs are invalid or there is no such set.
std::optional<ComparedSet> ComparedChoice(const MainState& s, int choice);

}  // namespace lumbatec
