/*
 * Writes doubles and floats as decimal text that does not depend on the locale. WriteNumber writes
 * the sign or leading blank for the chosen form, then WriteMagnitude lays out the rounded digits
 * from Digits15 (doubles) or ShortestDigits (floats) as a digit string, a count and the decimal
 * exponent of the first digit. The exponent decides between fixed and exponent form. Every public
 * function builds its text in one stack buffer of kBufferSize bytes, then copies it into or onto a
 * string.
 */
#include "workbook/number_forms.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "workbook/decimal_digits.h"

namespace lumbatec {
namespace {

// Decimal exponents (of the value rounded to its digits) written in fixed form.
constexpr int kMinFixedExponent = -4;
// An exponent of -5 (1E-05) or of 15 (1E+15) falls outside this range and is written in exponent
// form.
constexpr int kMaxFixedExponent = 14;
// Longest text: "-0.0001" plus 15 digits, or "-d.dddddddddddddd" plus "E+308".
constexpr int kBufferSize = 48;

char* WriteChars(char* out, const char* from, int count) {
  std::memcpy(out, from, static_cast<size_t>(count));
  return out + count;
}

char* WriteExponentForm(char* out, const DecimalDigits& d) {
  *out++ = d.digits[0];
  if (d.count > 1) {
    *out++ = '.';
    out = WriteChars(out, d.digits + 1, d.count - 1);
  }
  *out++ = 'E';
  *out++ = d.exponent < 0 ? '-' : '+';
  const int e = d.exponent < 0 ? -d.exponent : d.exponent;
  // Pads the exponent to at least two digits, as in "1E-05"; up to three digits fit in the four
  // bytes allowed.
  if (e < 10) *out++ = '0';
  return std::to_chars(out, out + 4, e).ptr;
}

// Fixed or exponent text of a magnitude; zeroBeforePoint chooses "0.5" or ".5".
char* WriteMagnitude(char* out, const DecimalDigits& d, bool zeroBeforePoint) {
  // Zero has no usable exponent, so it is written as a single "0"; print style turns it into " 0
  // ".
  if (d.count == 1 && d.digits[0] == '0') {
    *out++ = '0';
    return out;
  }
  if (d.exponent < kMinFixedExponent || d.exponent > kMaxFixedExponent)
    return WriteExponentForm(out, d);
  if (d.exponent < 0) {
    if (zeroBeforePoint) *out++ = '0';
    *out++ = '.';
    // A negative exponent needs -exponent-1 zeros after the point: digits "5" with exponent -2
    // give ".05", or "0.05" with zeroBeforePoint.
    for (int i = 0; i < -d.exponent - 1; ++i) *out++ = '0';
    return WriteChars(out, d.digits, d.count);
  }
  const int integerDigits = d.exponent + 1;
  // The digits end before the point, so zeros fill the rest: digits "17" with exponent 2 give
  // integerDigits 3 and the text "170".
  if (d.count <= integerDigits) {
    out = WriteChars(out, d.digits, d.count);
    for (int i = d.count; i < integerDigits; ++i) *out++ = '0';
    return out;
  }
  // Otherwise the point goes inside the digits: "1234" with exponent 1 gives "12.34".
  out = WriteChars(out, d.digits, integerDigits);
  *out++ = '.';
  return WriteChars(out, d.digits + integerDigits, d.count - integerDigits);
}

enum class Form { PrintStyle, PrintDigits, Plain };

// Writes the value in the form; returns the end of the text.
char* WriteNumber(char* out, double value, Form form) {
  if (!std::isfinite(value)) value = 0;
  if (value < 0) {  // -0 is written as 0
    *out++ = '-';
  } else if (form == Form::PrintStyle) {
    *out++ = ' ';
  }
  out = WriteMagnitude(out, Digits15(std::fabs(value)), form == Form::Plain);
  if (form == Form::PrintStyle) *out++ = ' ';
  return out;
}

std::string NumberText(double value, Form form) {
  char buffer[kBufferSize];
  return std::string(buffer, WriteNumber(buffer, value, form));
}

}  // namespace

std::string FormatPrintStyle(double value) { return NumberText(value, Form::PrintStyle); }
std::string FormatPrintDigits(double value) { return NumberText(value, Form::PrintDigits); }
std::string FormatPlain(double value) { return NumberText(value, Form::Plain); }

void AppendPrintStyle(std::string& out, double value) {
  char buffer[kBufferSize];
  out.append(buffer, WriteNumber(buffer, value, Form::PrintStyle));
}

void AppendPlain(std::string& out, double value) {
  char buffer[kBufferSize];
  out.append(buffer, WriteNumber(buffer, value, Form::Plain));
}

std::string FormatPrintStyleSingle(float value) {
  if (!std::isfinite(value)) value = 0;
  char buffer[kBufferSize];
  char* out = buffer;
  *out++ = value < 0 ? '-' : ' ';
  out = WriteMagnitude(out, ShortestDigits(std::fabs(value)), false);
  *out++ = ' ';
  return std::string(buffer, out);
}

std::string FormatPlainSingle(float value) {
  if (!std::isfinite(value)) value = 0;
  char buffer[kBufferSize];
  char* out = buffer;
  if (value < 0) *out++ = '-';
  out = WriteMagnitude(out, ShortestDigits(std::fabs(value)), true);
  return std::string(buffer, out);
}

}  // namespace lumbatec
