/*
 * Tests for number text. FormatPrintStyle writes a blank or minus sign, drops the zero before the
 * point and adds a trailing blank. FormatPlain writes the same digits without the blanks and with
 * the zero. Both keep 15 significant digits and switch to an exponent form with at least two
 * exponent digits. The Append and Single variants are checked against these forms, and ParseNumber
 * must read both forms back.
 */
#include "workbook/number_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include "model/number_text.h"

namespace lumbatec {
namespace {

struct FormCase {
  double value;
  const char* printStyle;
  const char* plain;
};

TEST(NumberForms, PrintStyleAndPlainFormsOfTypicalValues) {
  const FormCase cases[] = {
      {0, " 0 ", "0"},
      {-0.0, " 0 ", "0"},
      {170, " 170 ", "170"},
      {158.3, " 158.3 ", "158.3"},
      {0.5, " .5 ", "0.5"},
      {-0.25, "-.25 ", "-0.25"},
      {-10.5, "-10.5 ", "-10.5"},
      {1.0 / 3, " .333333333333333 ", "0.333333333333333"},
      {-2.0 / 3, "-.666666666666667 ", "-0.666666666666667"},
      {1.1E+38, " 1.1E+38 ", "1.1E+38"},
      {123456789012345, " 123456789012345 ", "123456789012345"},
      {999999999999999.9, " 1E+15 ", "1E+15"},  // rounds to 16 digits: exponent form
      {1E+15, " 1E+15 ", "1E+15"},
      {1.5E+100, " 1.5E+100 ", "1.5E+100"},
      {0.0001, " .0001 ", "0.0001"},
      {0.000123456789012345, " .000123456789012345 ", "0.000123456789012345"},
      {0.00001, " 1E-05 ", "1E-05"},
      {-1.5E-7, "-1.5E-07 ", "-1.5E-07"},
      {1E-300, " 1E-300 ", "1E-300"},
      // Results are single-precision values widened to double: 15 digits of their expansion,
      // the last one rounded to even on an exact tie (2345.677978515625).
      {static_cast<double>(2345.678f), " 2345.67797851562 ", "2345.67797851562"},
      {9.243499755859375, " 9.24349975585938 ", "9.24349975585938"},  // tie, odd: up
      {static_cast<double>(0.1f), " .100000001490116 ", "0.100000001490116"},
      {static_cast<double>(1e-5f), " 9.99999974737875E-06 ", "9.99999974737875E-06"},
      {static_cast<double>(123456789.0f), " 123456792 ", "123456792"},
      // A file cannot hold these; they never come from the model.
      {std::numeric_limits<double>::quiet_NaN(), " 0 ", "0"},
      {std::numeric_limits<double>::infinity(), " 0 ", "0"},
  };
  // Appending both forms to "x" must yield their concatenation after the existing text.
  for (const FormCase& c : cases) {
    EXPECT_EQ(FormatPrintStyle(c.value), c.printStyle) << c.value;
    EXPECT_EQ(FormatPlain(c.value), c.plain) << c.value;
    std::string appended = "x";
    AppendPrintStyle(appended, c.value);
    AppendPlain(appended, c.value);
    EXPECT_EQ(appended, std::string("x") + c.printStyle + c.plain);
  }
}

TEST(NumberForms, PrintDigitsAreThePrintStyleWithoutBlanks) {
  EXPECT_EQ(FormatPrintDigits(-0.25), "-.25");
  EXPECT_EQ(FormatPrintDigits(0.5), ".5");
  EXPECT_EQ(FormatPrintDigits(170), "170");
  // Rounding to 15 significant digits turns 12.3456789012345678 into 12.3456789012346.
  EXPECT_EQ(FormatPrintDigits(12.3456789012345678), "12.3456789012346");
}

// The single variants use the float's shortest digits, so 45.3f prints as 45.3 rather than the
// 15-digit expansion of its widened value seen with 2345.678f above.
TEST(NumberForms, SinglePrecisionPrintStyleUsesTheShortestDigitsOfTheSingle) {
  EXPECT_EQ(FormatPrintStyleSingle(90), " 90 ");
  EXPECT_EQ(FormatPrintStyleSingle(45.3f), " 45.3 ");
  EXPECT_EQ(FormatPrintStyleSingle(-12.5f), "-12.5 ");
  EXPECT_EQ(FormatPrintStyleSingle(0.25f), " .25 ");
}

TEST(NumberForms, SinglePrecisionPlainKeepsTheZeroAndNoBlanks) {
  EXPECT_EQ(FormatPlainSingle(3456.78f), "3456.78");
  EXPECT_EQ(FormatPlainSingle(-0.25f), "-0.25");
  EXPECT_EQ(FormatPlainSingle(0.0f), "0");
  EXPECT_EQ(FormatPlainSingle(-0.0f), "0");
  EXPECT_EQ(FormatPlainSingle(1e-5f), "1E-05");
}

// The written digits are those of C's "%.15g" (correct rounding to 15 digits), whatever path
// the formatter takes: compared as values, which for 15-digit decimals means the same digits.
TEST(NumberForms, DigitsAgreeWithCorrectRoundingToFifteenDigits) {
  // A fixed seed keeps the 300000 values repeatable. Each third of them is raw random bits, a
  // float of a random scale (every seventh rounded to a whole number), or a 16-digit decimal
  // ending in 5, which sits on a 15-digit rounding tie.
  std::mt19937_64 random(12345);
  for (int i = 0; i < 300000; ++i) {
    double value = 0;
    const uint64_t bits = random();
    std::memcpy(&value, &bits, sizeof value);
    if (i % 3 == 1) {  // single-precision results of every size, and whole numbers
      const double scale = std::pow(10.0, static_cast<int>(random() % 16) - 8);
      value = static_cast<float>((static_cast<double>(random() % 2000001) - 1000000) * scale);
      if (i % 7 == 0) value = std::round(value);
    }
    if (i % 3 == 2) {  // near a rounding boundary of 15 digits: 16 digits ending in 5
      const std::string boundary = std::to_string(100000000000000ULL + random() % 900000000000000ULL) +
                                   "5E" + std::to_string(static_cast<int>(random() % 60) - 30);
      value = std::strtod(boundary.c_str(), nullptr);
    }
    // Skips non-finite values, which are written as 0, and subnormals below the smallest normal
    // double.
    if (!std::isfinite(value) || std::fabs(value) < std::numeric_limits<double>::min()) continue;
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.15g", value);
    // The output is compared as a value with the parsed %.15g text; two equal 15-digit decimals
    // parse to the same double.
    const auto written = ParseNumber(FormatPlain(value));
    ASSERT_TRUE(written.has_value()) << FormatPlain(value);
    ASSERT_EQ(*written, std::strtod(expected, nullptr)) << expected << " vs " << FormatPlain(value);
  }
}

// Decimals of at most 15 digits, with exponents from -25 to 14, must read back exactly from either
// form, since 15-digit rounding returns the same digits.
TEST(NumberForms, DecimalsOfUpToFifteenDigitsReadBackToTheSameDouble) {
  std::mt19937_64 random(678);
  for (int i = 0; i < 100000; ++i) {
    const std::string decimal = (i % 2 ? "-" : "") + std::to_string(random() % 1000000000000000ULL) +
                                "E" + std::to_string(static_cast<int>(random() % 40) - 25);
    const double value = std::strtod(decimal.c_str(), nullptr);
    ASSERT_EQ(ParseNumber(FormatPrintStyle(value)), value) << decimal;
    ASSERT_EQ(ParseNumber(FormatPlain(value)), value) << decimal;
  }
}

// ParseNumber accepts the surrounding blanks and the missing leading zero of the print style.
TEST(NumberForms, BothFormsReadBack) {
  const std::pair<const char*, double> cases[] = {
      {" 170 ", 170}, {" .5 ", 0.5}, {"-.25 ", -0.25}, {" 1.1E+38 ", 1.1E+38}, {" 1E-05 ", 1E-05}};
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseNumber(text), value) << text;
}

}  // namespace
}  // namespace lumbatec
