// The significant decimal digits of a number, correctly rounded, without the locale: the
// part of the number forms that decides which digits are written.
#pragma once

namespace lumbatec {

// A non-negative value as digits d1 d2 ... dn (no trailing zeros, at least one digit) with
// the decimal exponent of d1: value = d1.d2...dn * 10^exponent. Zero is the digit "0".
struct DecimalDigits {
  char digits[24];
  int count = 0;
  int exponent = 0;
};

// Correctly rounded to 15 significant digits, ties to even (as C's "%.15g").
DecimalDigits Digits15(double magnitude);
// The shortest digits that read back to the same single-precision value.
DecimalDigits ShortestDigits(float magnitude);

}  // namespace lumbatec
