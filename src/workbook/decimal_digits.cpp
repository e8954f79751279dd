#include "workbook/decimal_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

namespace lumbatec {
namespace {

constexpr int kDigits = 15;
constexpr int kTextSize = 48;

void DropTrailingZeros(DecimalDigits& d) {
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
}

// Reads to_chars' scientific text "d.ddde+XX" (the point only when more digits follow).
DecimalDigits FromScientific(const char* begin, const char* end) {
  DecimalDigits d;
  const char* e = end - 1;
  while (*e != 'e') --e;  // the exponent is short: look from the end
  d.digits[0] = begin[0];
  d.count = 1;
  if (e - begin > 2) {
    d.count = static_cast<int>(e - begin) - 1;
    std::memcpy(d.digits + 1, begin + 2, static_cast<size_t>(d.count - 1));
  }
  int exponent = 0;
  for (const char* p = e + 2; p < end; ++p) exponent = exponent * 10 + (*p - '0');
  d.exponent = e[1] == '-' ? -exponent : exponent;
  DropTrailingZeros(d);
  return d;
}

// Drops the digits after the fifteenth, adding one to the fifteenth when up.
void CutTo15Digits(DecimalDigits& d, bool up) {
  d.count = std::min(d.count, kDigits);
  if (up) {
    int i = d.count - 1;
    for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits[0] = '1';
      ++d.exponent;
    }
  }
  DropTrailingZeros(d);
}

// 5^k up to k = 44: times an integer of 24 bits it stays below 2^127.
constexpr int kMaxPowerOf5 = 44;
constexpr std::array<unsigned __int128, kMaxPowerOf5 + 1> kPowersOf5 = [] {
  std::array<unsigned __int128, kMaxPowerOf5 + 1> powers{};
  powers[0] = 1;
  for (int k = 1; k <= kMaxPowerOf5; ++k) powers[k] = powers[k - 1] * 5;
  return powers;
}();

// Decimal text of a 128-bit integer (at most 39 digits); returns the end.
char* WriteInteger(char* out, unsigned __int128 n) {
  constexpr uint64_t kTen19 = 10000000000000000000ULL;
  if (n >> 64 == 0) return std::to_chars(out, out + 20, static_cast<uint64_t>(n)).ptr;
  out = std::to_chars(out, out + 20, static_cast<uint64_t>(n / kTen19)).ptr;
  uint64_t low = static_cast<uint64_t>(n % kTen19);
  for (int i = 18; i >= 0; --i, low /= 10) out[i] = static_cast<char>('0' + low % 10);
  return out + 19;
}

// A double with at most 24 significant bits (every single-precision result, and typed values
// such as 170 or 0.5) is m * 2^e: the integer m * 2^e, or for e < 0 the integer m * 5^-e with
// the point moved -e places. Its exact digits are then quick to find and to round (half to
// even). Nothing for other values, or where the integer would not fit in 128 bits.
std::optional<DecimalDigits> ShortBinaryDigits15(double magnitude) {
  uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biasedExponent = static_cast<int>(bits >> 52);
  if (biasedExponent == 0 || biasedExponent == 0x7FF) return std::nullopt;
  uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  int e = biasedExponent - 1075;
  const int zeros = std::countr_zero(m);
  m >>= zeros;
  e += zeros;
  if (std::bit_width(m) > 24 || e < -kMaxPowerOf5 || std::bit_width(m) + e > 127)
    return std::nullopt;
  const unsigned __int128 n = e >= 0 ? static_cast<unsigned __int128>(m) << e
                                     : static_cast<unsigned __int128>(m) * kPowersOf5[-e];
  char text[kTextSize];
  const char* end = WriteInteger(text, n);
  DecimalDigits d;
  d.count = static_cast<int>(end - text);
  d.exponent = d.count - 1 + std::min(e, 0);
  std::memcpy(d.digits, text, static_cast<size_t>(std::min(d.count, kDigits)));
  bool up = false;
  if (d.count > kDigits) {
    const char next = text[kDigits];
    const bool more = std::any_of(static_cast<const char*>(text) + kDigits + 1, end, [](char c) { return c != '0'; });
    const bool odd = (text[kDigits - 1] - '0') % 2 == 1;
    up = next > '5' || (next == '5' && (more || odd));
  }
  CutTo15Digits(d, up);
  return d;
}

}  // namespace

// Other normal values: the shortest digits S that read back to the double lie within half a
// unit in its last place, and 15-digit decimals lie more than four such units apart. So S cut
// to 15 digits, half up, is the correct rounding, unless a rounding boundary (16 digits ending
// in 5) lies between the value and S; but then the shortest digits would be that boundary
// itself. Only for such S (and for subnormals) is the exact expansion needed.
DecimalDigits Digits15(double magnitude) {
  if (auto exact = ShortBinaryDigits15(magnitude)) return *exact;
  char text[kTextSize];
  if (magnitude >= std::numeric_limits<double>::min()) {
    const auto r = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
    DecimalDigits shortest = FromScientific(text, r.ptr);
    const bool onBoundary = shortest.count == kDigits + 1 && shortest.digits[kDigits] == '5';
    if (!onBoundary) {
      CutTo15Digits(shortest, shortest.count > kDigits && shortest.digits[kDigits] >= '5');
      return shortest;
    }
  }
  const auto r = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                               kDigits - 1);
  return FromScientific(text, r.ptr);
}

DecimalDigits ShortestDigits(float magnitude) {
  char text[kTextSize];
  const auto r = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific);
  return FromScientific(text, r.ptr);
}

}  // namespace lumbatec
