#include "presentation/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lumbatec {
namespace {

inline constexpr int kSignificant = 15;

// A finite magnitude as significant digits: value = 0.d[0] d[1] ... x 10^(exponent + 1),
// that is, d[0] has the place value 10^exponent. Digits are characters '0'..'9'.
struct Digits {
  char d[kSignificant + 1] = {};  // one spare place for a carry out of the first digit
  int count = 0;
  int exponent = 0;
};

// The 15 significant digits nearest to |value| (to_chars rounds the exact binary value).
Digits SignificantDigits(double value) {
  char buf[32];
  const auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                    std::chars_format::scientific, kSignificant - 1);
  Digits out;
  const char* p = buf;
  for (; p != result.ptr && *p != 'e'; ++p) {
    if (*p != '.') out.d[out.count++] = *p;
  }
  if (p != result.ptr) std::from_chars(p + (p[1] == '+' ? 2 : 1), result.ptr, out.exponent);
  if (out.d[0] == '0') out.exponent = 0;  // zero: to_chars writes e+00 already
  return out;
}

bool AllZero(const Digits& v) {
  return std::all_of(v.d, v.d + v.count, [](char c) { return c == '0'; });
}

// Rounds half away from zero so that the last kept digit has the place value 10^-decimals.
Digits RoundToDecimals(Digits v, int decimals) {
  const int keep = v.exponent + decimals + 1;  // significant digits that stay
  if (keep >= v.count) return v;
  if (keep < 0) return Digits{{'0'}, 1, 0};
  const bool up = v.d[keep] >= '5';
  v.count = keep;
  if (!up) {
    if (v.count == 0) return Digits{{'0'}, 1, 0};
    return v;
  }
  int i = v.count - 1;
  while (i >= 0 && v.d[i] == '9') v.d[i--] = '0';
  if (i >= 0) {
    ++v.d[i];
    return v;
  }
  // Carry out of the first digit (also when no digit was kept): 1 at the next place up.
  std::copy_backward(v.d, v.d + v.count, v.d + v.count + 1);
  v.d[0] = '1';
  ++v.count;
  ++v.exponent;
  return v;
}

// The digit with place value 10^place, '0' outside the digits held.
char DigitAt(const Digits& v, int place) {
  const int index = v.exponent - place;
  return index >= 0 && index < v.count ? v.d[index] : '0';
}

void AppendIntegerPart(std::string& out, const Digits& v, bool leadingZero) {
  if (v.exponent < 0 || AllZero(v)) {
    if (leadingZero) out += '0';
    return;
  }
  for (int place = v.exponent; place >= 0; --place) out += DigitAt(v, place);
}

bool AppendNonFinite(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "NaN";
  } else if (std::isinf(value)) {
    out += value < 0 ? "-Inf" : "Inf";
  } else {
    return false;
  }
  return true;
}

void AppendRounded(std::string& out, double value, int decimals, bool leadingZero) {
  if (AppendNonFinite(out, value)) return;
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  const Digits v = RoundToDecimals(SignificantDigits(value), decimals);
  if (value < 0 && !AllZero(v)) out += '-';
  AppendIntegerPart(out, v, leadingZero || decimals == 0);
  if (decimals == 0) return;
  out += '.';
  for (int place = -1; place >= -decimals; --place) out += DigitAt(v, place);
}

}  // namespace

void AppendFixed(std::string& out, double value, int decimals) {
  AppendRounded(out, value, decimals, true);
}

std::string FormatFixed(double value, int decimals) {
  std::string out;
  AppendFixed(out, value, decimals);
  return out;
}

std::string FormatFixedNoLeadingZero(double value, int decimals) {
  std::string out;
  AppendRounded(out, value, decimals, false);
  return out;
}

std::string FormatNumberForm(double value) {
  std::string out;
  if (AppendNonFinite(out, value)) return out;
  Digits v = SignificantDigits(value);
  while (v.count > 1 && v.d[v.count - 1] == '0') --v.count;
  out += value < 0 ? '-' : ' ';
  AppendIntegerPart(out, v, true);
  const int lastPlace = v.exponent - (v.count - 1);
  if (lastPlace < 0 && !AllZero(v)) {
    out += '.';
    for (int place = -1; place >= lastPlace; --place) out += DigitAt(v, place);
  }
  return out;
}

}  // namespace lumbatec
