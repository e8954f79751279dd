#include "workbook/number_forms.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace lumbatec {
namespace {

constexpr int kSignificantDigits = 15;
// Decimal exponents (of the value rounded to its digits) written in fixed form.
constexpr int kMinFixedExponent = -4;
constexpr int kMaxFixedExponent = 14;
// Longest text: "-0.0001" plus 15 digits, or "-d.dddddddddddddd" plus "E+308".
constexpr int kBufferSize = 48;

// A non-negative value as digits d1 d2 ... dn (no trailing zeros) times 10^(exponent - n + 1).
struct Decimal {
  char digits[24];
  int count = 0;
  int exponent = 0;
};

// Reads the output of to_chars in scientific form ("d.ddde+xx").
Decimal FromScientific(const char* begin, const char* end) {
  Decimal d;
  const char* p = begin;
  for (; p != end && *p != 'e'; ++p) {
    if (*p != '.') d.digits[d.count++] = *p;
  }
  if (p != end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, d.exponent);
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  return d;
}

// Correctly rounded to 15 significant digits (ties to even, as C's "%.15g"). The shortest
// text that reads back to the value is that same rounding whenever it has at most 15 digits
// (normal 15-digit decimals lie more than four units in the last place apart), and it is quicker.
Decimal Digits15(double magnitude) {
  char buffer[kBufferSize];
  std::to_chars_result r{};
  if (magnitude >= std::numeric_limits<double>::min()) {
    r = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    Decimal shortest = FromScientific(buffer, r.ptr);
    if (shortest.count <= kSignificantDigits) return shortest;
  }
  r = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                    kSignificantDigits - 1);
  return FromScientific(buffer, r.ptr);
}

Decimal ShortestDigits(float magnitude) {
  char buffer[kBufferSize];
  auto r = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  return FromScientific(buffer, r.ptr);
}

char* WriteChars(char* out, const char* from, int count) {
  std::memcpy(out, from, static_cast<size_t>(count));
  return out + count;
}

char* WriteExponentForm(char* out, const Decimal& d) {
  *out++ = d.digits[0];
  if (d.count > 1) {
    *out++ = '.';
    out = WriteChars(out, d.digits + 1, d.count - 1);
  }
  *out++ = 'E';
  *out++ = d.exponent < 0 ? '-' : '+';
  const int e = d.exponent < 0 ? -d.exponent : d.exponent;
  if (e < 10) *out++ = '0';
  return std::to_chars(out, out + 4, e).ptr;
}

// Fixed or exponent text of a magnitude; zeroBeforePoint chooses "0.5" or ".5".
char* WriteMagnitude(char* out, const Decimal& d, bool zeroBeforePoint) {
  if (d.count == 1 && d.digits[0] == '0') {
    *out++ = '0';
    return out;
  }
  if (d.exponent < kMinFixedExponent || d.exponent > kMaxFixedExponent)
    return WriteExponentForm(out, d);
  if (d.exponent < 0) {
    if (zeroBeforePoint) *out++ = '0';
    *out++ = '.';
    for (int i = 0; i < -d.exponent - 1; ++i) *out++ = '0';
    return WriteChars(out, d.digits, d.count);
  }
  const int integerDigits = d.exponent + 1;
  if (d.count <= integerDigits) {
    out = WriteChars(out, d.digits, d.count);
    for (int i = d.count; i < integerDigits; ++i) *out++ = '0';
    return out;
  }
  out = WriteChars(out, d.digits, integerDigits);
  *out++ = '.';
  return WriteChars(out, d.digits + integerDigits, d.count - integerDigits);
}

enum class Form { PrintStyle, PrintDigits, Plain };

// Writes the value in the form; returns the end of the text.
char* WriteNumber(char* out, double value, Form form) {
  if (!std::isfinite(value)) value = 0;
  const bool negative = value < 0;  // -0 is written as 0
  if (negative) {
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

}  // namespace lumbatec
