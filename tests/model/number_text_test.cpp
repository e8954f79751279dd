/*
 * Tests the number text of the input boxes. ParseNumber accepts only plain decimal text with an
 * optional sign, dot, exponent and surrounding whitespace. The format functions round values for
 * display and write long numbers without an exponent.
 */
#include "model/number_text.h"

#include <gtest/gtest.h>

namespace lumbatec {
namespace {

TEST(NumberText, ParsesDecimalNumbersOnly) {
  EXPECT_EQ(12, ParseNumber("12"));
  EXPECT_EQ(-0.5, ParseNumber(" -0.5\t"));
  EXPECT_EQ(0.5, ParseNumber(".5"));
  EXPECT_EQ(5, ParseNumber("5."));
  EXPECT_EQ(2, ParseNumber("+2"));
  EXPECT_EQ(1e300, ParseNumber("1e300"));
  // 1e-320 lies below the normal double range, yet it parses. 1e400 overflows and is rejected in
  // the list below.
  EXPECT_EQ(1e-320, ParseNumber("1e-320"));
  for (const char* bad : {"", " ", "abc", "1,5", "1.2.3", "NaN", "inf", "-", ".", "1e", "1e400",
                          "0x10", "1 2", "１２"}) {
    EXPECT_FALSE(ParseNumber(bad).has_value()) << bad;
  }
}

TEST(NumberText, RoundsAnglesAndLengthsForTheBoxes) {
  EXPECT_EQ("97.5", FormatAngle(97.46));
  // 99.96 rounds to 100.0, and the trailing ".0" is dropped.
  EXPECT_EQ("100", FormatAngle(99.96));
  EXPECT_EQ("-3.2", FormatAngle(-3.25));  // floor(x * 10 + 0.5): halves go up
  // -0.04 rounds to -0, which is written as "0".
  EXPECT_EQ("0", FormatAngle(-0.04));
  // FormatLengthCm takes metres: 0.6 m becomes "60".
  EXPECT_EQ("60", FormatLengthCm(0.6));
  EXPECT_EQ("12.3", FormatLengthCm(0.12345));
  EXPECT_EQ("-20", FormatLengthCm(-0.2));
  EXPECT_EQ("65.8", FormatTenth(65.75));
}

TEST(NumberText, WritesFifteenSignificantDigitsWithoutExponent) {
  EXPECT_EQ("170", FormatSignificant15(170));
  EXPECT_EQ("0.1", FormatSignificant15(0.1));
  EXPECT_EQ("-0.25", FormatSignificant15(-0.25));
  EXPECT_EQ("0.333333333333333", FormatSignificant15(1.0 / 3));
  EXPECT_EQ("0.00001", FormatSignificant15(1e-5));
  // Digits past the fifteenth are written as zeros instead of in exponent form.
  EXPECT_EQ("123456789012346000", FormatSignificant15(123456789012345678.0));
  EXPECT_EQ("0", FormatSignificant15(0));
  // The widest magnitude round-trips through text back to the same double.
  EXPECT_EQ(1e300, ParseNumber(FormatSignificant15(1e300)));
}

}  // namespace
}  // namespace lumbatec
