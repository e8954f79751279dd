// The colour grading of results, as the main window's graphs show it: acceptable, borderline
// or excessive, by palette index. Shared by the main window's graphs and the charts of a
// task, a what-if curve and a comparison.
#pragma once

namespace lumbatec {

enum class GraphMode;

// A force against its limit: light red above it, light green otherwise.
int ForceColour(double force, double limit);

// The acceptance in per cent below which the acceptance chart shows red: 70 with the
// criterion "3.4kN", 84.13 with the others.
double AcceptanceThreshold(int compressionCriterion);

// A value of the second chart (acceptance and %MVC in per cent, holding time in minutes):
// acceptance red below the threshold, yellow below 95, else light green; %MVC light green
// below 5, yellow below 50, else light red; holding time always light cyan.
int SecondChartColour(GraphMode mode, double v, double acceptanceThreshold);

// The friction coefficient: light green below 0.5, yellow below 0.9, else light red.
int FrictionColour(double frc);

}  // namespace lumbatec
