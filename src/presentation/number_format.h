// Numbers as the user reads them: the one place that turns a computed value into the
// digits of the result text, the main window's labels and the printed report.
//
// Rounding. A double rarely holds the decimal the user thinks of (0.0005 is stored as
// 0.000500000000000000010408..., 1.0005 as 1.000499999999999989...), and values the model
// computes carry noise in their last bits (0.1 * 3 is 0.30000000000000004). So a value is
// first read as the decimal of 15 significant digits nearest to it, the digits a double
// carries reliably, and that decimal is rounded half away from zero:
// 0.0005 -> "0.001", 1.0005 -> "1.001", 2.675 -> "2.68" (two decimals), -0.05 -> "-0.1"
// (one decimal). Only differences beyond the 15th significant digit are taken for noise.
//
// Negative zero. A negative value that rounds to zero is written without a minus sign
// ("0.000", never "-0.000"): a minus before zero digits would state a sign the shown
// number does not have. Words chosen from a value's sign (flexion or extension and the
// like) still follow the unrounded value.
//
// Values that are not finite (the model never produces them) are written "NaN", "Inf"
// or "-Inf", so a fault shows instead of passing for a number.
#pragma once

#include <string>

namespace lumbatec {

// The most decimals FormatFixed writes; larger requests are cut to it.
inline constexpr int kMaxDecimals = 15;

// Fixed point with exactly `decimals` digits after the point and at least one digit
// before it (patterns "0", "0.0", "0.000"): a minus sign when negative, no digit grouping,
// no blanks. `decimals` 0 writes no point; negative counts are taken as 0.
std::string FormatFixed(double value, int decimals);
// FormatFixed appended to out (for building long texts without temporaries).
void AppendFixed(std::string& out, double value, int decimals);

// The pattern ".0" of the printed report: as FormatFixed, but without the zero before the
// point when the integer part is 0 (".5", "-.3", "12.5"; "0" when decimals is 0).
std::string FormatFixedNoLeadingZero(double value, int decimals);

// The number form: the shortest plain decimal of the value's 15 significant digits (no
// exponent, no trailing zeros, no point for whole numbers), preceded by one space when the
// value is not negative: 30 -> " 30", 30.5 -> " 30.5", -2 -> "-2", 0 -> " 0".
std::string FormatNumberForm(double value);

}  // namespace lumbatec
