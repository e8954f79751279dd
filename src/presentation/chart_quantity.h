// What a chart can plot on its y axis: one of the results, with its caption, the values the
// main window grades it by, and the limits drawn with it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/parameter_set.h"
#include "presentation/chart_plot.h"

namespace lumbatec {

enum class QuantityKind {
  LimitedForce,  // Fc and Fm against FcLim and FmLim
  Force,         // Fs, Fcnk: no limit
  Friction,      // Frc against 0.5 and 0.9
  Gravity,       // ACGx against the support range of the feet
  Moment,        // joint moments, Nm
  Acceptance,    // MomP in per cent against the criterion's threshold and 95
  Mvc,           // %MVC against 5 and 50
  HoldingTime,   // minutes
};

struct ChartQuantity {
  int result = 0;               // index in the result column order (ResultKey)
  QuantityKind kind = QuantityKind::Force;
  std::string caption;          // "腰部椎間板圧迫力 Fc (N)"
  std::optional<int> limit;     // index of the result that limits it (FcLim for Fc)
};

// The caption of result number i (0-based, column order) with its key and unit:
// "腰部椎間板圧迫力 Fc (N)", "股関節まわり受容率 MomPHip (0～1)".
std::string ResultCaption(int result);

// The choices of the charts, in the order offered: Fc, Fm, Fs, Fcnk, Frc, ACGx, MomPTotal,
// MomMVCTotal, MomTTMTotal, then every joint's moment, acceptance and %MVC.
const std::vector<ChartQuantity>& ChartQuantities();
// The choice of a result key ("Fc", "MomPHip"); none when it is not offered.
std::optional<ChartQuantity> FindChartQuantity(const std::string& key);

// The support range of the feet in m from the ankle joint, forward positive.
struct SupportRange {
  double heel = 0;  // negative: behind the ankle
  double toe = 0;
};

// The value as plotted: acceptance in per cent, everything else as the result holds it.
double QuantityValue(const ChartQuantity& q, const Results& r);

// The colour the main window gives the value (light cyan where it grades nothing; the
// centre of gravity light green inside the feet, light red outside).
int QuantityColour(const ChartQuantity& q, const Results& r, int compressionCriterion,
                   const std::optional<SupportRange>& feet);

// The lines every point shares: Frc 0.5 and 0.9, the acceptance threshold and 95, %MVC 5
// and 50; the limits that are results themselves (FcLim) come from each point instead.
struct ReferenceLine {
  double value = 0;
  int colour = kRed;
  std::string label;
};
std::vector<ReferenceLine> FixedReferenceLines(const ChartQuantity& q, int compressionCriterion);

// The range the y axis must show besides the values: 0 to 100 for per cents, 0 to 20
// minutes, 0 to 1 for Frc, 0 for forces and moments; none for ACGx.
std::optional<AxisRange> BaseRange(const ChartQuantity& q);

}  // namespace lumbatec
