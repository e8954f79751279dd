/*
 * Turns typed text into doubles and writes doubles back as plain decimal text. ParseNumber trims
 * spaces and tabs and checks the syntax by hand, so that from_chars only ever sees a strict
 * decimal. The rounding formatters round first and then hand the value to FormatShortest.
 * FormatSignificant15 instead builds its digits from a 15-digit scientific printf and places the
 * decimal point itself.
 */
#include "model/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace lumbatec {
namespace {

bool IsBlankChar(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs count as blanks; a newline or other whitespace stays and makes the syntax
// check fail.
std::string_view Trim(std::string_view t) {
  while (!t.empty() && IsBlankChar(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsBlankChar(t.back())) t.remove_suffix(1);
  return t;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Sign, digits with at most one point and at least one digit, optional exponent.
bool IsDecimalSyntax(std::string_view t) {
  // Accepts ".5" and "5." but rejects "." (no digit) and "1e" (exponent without digits); letters
  // never get consumed, so "inf", "nan" and hex fail.
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  int digits = 0;
  while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    int expDigits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == t.size();
}

// Rounds halves toward +infinity: -0.25 gives floor(-2) / 10 = -0.2; adding 0.0 turns a -0 into
// +0.
double RoundTenth(double x) { return std::floor(x * 10 + 0.5) / 10 + 0.0; }

}  // namespace

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::optional<double> ParseNumber(std::string_view text) {
  std::string_view t = Trim(text);
  if (!IsDecimalSyntax(t)) return std::nullopt;
  // from_chars does not accept a leading '+', so it is dropped after the syntax check.
  if (t.front() == '+') t.remove_prefix(1);
  double value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) {
    // Underflow to a tiny or zero value is a number; overflow is not.
    if (ec == std::errc::result_out_of_range) {
      // strtod returns the underflowed value for "1e-400" but infinity for "1e400", so only
      // underflow survives the finiteness test.
      const double approx = std::strtod(std::string(t).c_str(), nullptr);
      if (std::isfinite(approx)) return approx;
    }
    return std::nullopt;
  }
  return value;
}

std::string FormatShortest(double value) {
  // Also true for -0, so the assignment stores +0.
  if (value == 0) value = 0;  // no "-0"
  // Fixed notation of the largest double needs about 310 characters, so 400 holds every finite
  // value; without a precision, to_chars writes the shortest text that reads back.
  char buf[400];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

std::string FormatAngle(double degrees) { return FormatShortest(RoundTenth(degrees)); }

std::string FormatLengthCm(double metres) {
  // 0.6 m gives floor(600.5) / 10 = 60, written "60"; 1.2345 m gives floor(1235) / 10 = 123.5.
  return FormatShortest(std::floor(metres * 1000 + 0.5) / 10 + 0.0);
}

std::string FormatTenth(double value) { return FormatShortest(RoundTenth(value)); }

std::string FormatSignificant15(double value) {
  if (value == 0 || !std::isfinite(value)) return "0";
  // Round to 15 significant digits, then write the digits without an exponent.
  char buf[64];
  // One digit before and 14 after the point make 15 significant digits, e.g. -0.0012345 prints as
  // "-1.23450000000000e-03".
  std::snprintf(buf, sizeof buf, "%.14e", value);
  const std::string s(buf);
  const bool negative = s[0] == '-';
  const size_t start = negative ? 1 : 0;
  const size_t ePos = s.find('e');
  // Joins the leading digit with the 14 after the point, skipping the point; the example gives
  // "123450000000000", trimmed below to "12345".
  std::string digits = s.substr(start, 1) + s.substr(start + 2, ePos - start - 2);
  const int exponent = std::atoi(s.c_str() + ePos + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  // With exponent -3, pointAfter is -2, so the first branch writes "0." + "00" + "12345"; 1500 has
  // exponent 3 and digits "15", so the second branch pads to "1500".
  const int pointAfter = exponent + 1;  // digits before the decimal point
  if (pointAfter <= 0) {
    out += "0." + std::string(-pointAfter, '0') + digits;
  } else if (pointAfter >= static_cast<int>(digits.size())) {
    out += digits + std::string(pointAfter - digits.size(), '0');
  } else {
    out += digits.substr(0, pointAfter) + "." + digits.substr(pointAfter);
  }
  return out;
}

}  // namespace lumbatec
