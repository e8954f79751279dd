// The number forms of the program's text files, independent of the locale:
// print-style numbers (" 170 ", " .5 ", "-.25 ", " 1.1E+38 ") and plain numbers ("0.5").
// Both forms are read by ParseNumber (model/number_text.h).
#pragma once

#include <string>
#include <string_view>

namespace lumbatec {

// Non-finite values (never produced by the model) are written as 0.
//
// Print-style: a blank (zero or positive) or "-" (negative), the decimal text with at most
// 15 significant digits, no trailing zeros and no zero before the point, then a blank.
// Exponent form ("1.1E+38", "1E-05") below 1E-4 and from 1E+15 on.
std::string FormatPrintStyle(double value);
// The same for a single-precision value: the shortest digits that read back to that value.
std::string FormatPrintStyleSingle(float value);
// Print-style without its blanks: "170", ".5", "-.25", "1.1E+38".
std::string FormatPrintDigits(double value);
// Plain: at most 15 significant digits with the zero before the point, no blanks:
// "170", "0.5", "-0.25", "1.1E+38".
std::string FormatPlain(double value);
// Plain for a single-precision value: the shortest digits that read back to that value
// ("1234.56", "0.5"), where FormatPlain would show the double's expansion of it.
std::string FormatPlainSingle(float value);

// FormatPrintStyle and FormatPlain appending to out (for building whole files quickly).
void AppendPrintStyle(std::string& out, double value);
void AppendPlain(std::string& out, double value);

}  // namespace lumbatec
