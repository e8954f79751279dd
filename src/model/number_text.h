// Numbers as text in the controls: parsing what the analyst typed, and the plain forms
// the program writes back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumbatec {

// A decimal number with optional blanks around it ("12", "-0.5", ".5", "1e3", "+2").
// Anything else (empty, letters, "1,5", two points, "NaN", "inf", out of range) is none.
std::optional<double> ParseNumber(std::string_view text);

// Whether the text holds nothing but blanks.
bool IsBlank(std::string_view text);

// An angle rounded to 0.1 degree as the shortest plain decimal (97.5, 100).
std::string FormatAngle(double degrees);
// A length held in metres, rounded to 0.1 cm, as centimetres in the shortest plain decimal.
std::string FormatLengthCm(double metres);
// A value rounded to 0.1 in the shortest plain decimal (body weight).
std::string FormatTenth(double value);
// Plain decimal with at most 15 significant digits, a zero before the point, no blanks.
std::string FormatSignificant15(double value);
// Shortest plain decimal that reads back to the same double.
std::string FormatShortest(double value);

}  // namespace lumbatec
