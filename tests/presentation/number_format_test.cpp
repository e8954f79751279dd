/*
 * Checks the number formatters through table-driven cases. FormatFixed writes a value with a given
 * count of decimals and rounds halves away from zero by the decimal the user typed, not by its
 * binary value. It drops the sign of results that round to zero and writes non-finite values as
 * words. AppendFixed adds the same text to an existing string, and FormatFixedNoLeadingZero
 * removes only the 0 before the point. FormatNumberForm writes the shortest decimal, up to 15
 * significant digits, with a space where a plus sign would go.
 */
#include "presentation/number_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace lumbatec {
namespace {

// One row of the table: the value, its decimal count and the exact text expected.
struct FixedCase {
  double value;
  int decimals;
  const char* expected;
};

// Each FixedCase runs as its own test under the prefix given to INSTANTIATE_TEST_SUITE_P.
class FormatFixedTable : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTable, WritesTheRoundedDecimal) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected)
      << c.value << " with " << c.decimals << " decimals";
}

// 1e20 prints in full with no exponent, and 1e-9 rounds away to 0.000.
INSTANTIATE_TEST_SUITE_P(Patterns, FormatFixedTable,
                         ::testing::Values(
                             // The three patterns; a zero before the point; no grouping.
                             FixedCase{3.4, 3, "3.400"}, FixedCase{0.25, 3, "0.250"},
                             FixedCase{12.34, 1, "12.3"}, FixedCase{1234567.25, 1, "1234567.3"},
                             FixedCase{41.6, 0, "42"}, FixedCase{-3.4, 3, "-3.400"},
                             FixedCase{-0.7, 1, "-0.7"}, FixedCase{0, 3, "0.000"},
                             FixedCase{0, 0, "0"}, FixedCase{1e20, 1, "100000000000000000000.0"},
                             FixedCase{1e-9, 3, "0.000"}));

INSTANTIATE_TEST_SUITE_P(
    HalfAwayFromZero, FormatFixedTable,
    ::testing::Values(
        // Halves go away from zero, also where round-half-even would go down.
        FixedCase{0.25, 1, "0.3"}, FixedCase{-0.25, 1, "-0.3"}, FixedCase{0.5, 0, "1"},
        FixedCase{-0.5, 0, "-1"}, FixedCase{2.5, 0, "3"}, FixedCase{0.4, 0, "0"},
        FixedCase{1.45, 1, "1.5"}, FixedCase{0.05, 1, "0.1"}, FixedCase{-0.05, 1, "-0.1"},
        // Stored just below the half (0.000500000000000000010 is above, but
        // 1.0005 is 1.000499999999999989 and 2.675 is 2.67499999999999982): the
        // decimal the user typed decides, not the binary approximation.
        FixedCase{0.0005, 3, "0.001"}, FixedCase{1.0005, 3, "1.001"}, FixedCase{2.675, 2, "2.68"},
        FixedCase{-2.675, 2, "-2.68"}, FixedCase{0.00049999, 3, "0.000"},
        FixedCase{0.0004999999999, 3, "0.000"},
        // Arithmetic noise beyond the 15th digit: 0.145 * 100 is 14.499999999999998.
        FixedCase{0.145 * 100, 0, "15"}, FixedCase{0.1 * 3, 1, "0.3"},
        // Carries through every digit.
        FixedCase{9.9995, 3, "10.000"}, FixedCase{99.95, 1, "100.0"},
        FixedCase{999.9996, 3, "1000.000"}, FixedCase{-0.96, 0, "-1"},
        FixedCase{0.0006, 3, "0.001"}, FixedCase{0.00006, 3, "0.000"}));

INSTANTIATE_TEST_SUITE_P(NegativeZero, FormatFixedTable,
                         ::testing::Values(FixedCase{-0.0, 3, "0.000"},
                                           FixedCase{-0.0004, 3, "0.000"},
                                           FixedCase{-0.04, 1, "0.0"}, FixedCase{-0.4, 0, "0"},
                                           FixedCase{-0.0005, 3, "-0.001"}));

// Decimal counts below 0 act as 0 and counts above 15 act as 15: 2.5 with -1 gives 3, and 0.1 with
// 40 gives fifteen decimals.
TEST(FormatFixed, CutsTheDecimalCountToItsRange) {
  EXPECT_EQ(FormatFixed(2.5, -1), "3");
  EXPECT_EQ(FormatFixed(0.1, 40), "0.100000000000000");
}

TEST(FormatFixed, WritesValuesThatAreNotFiniteAsWords) {
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::quiet_NaN(), 1), "NaN");
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 1), "Inf");
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 3), "-Inf");
}

TEST(FormatFixed, AppendAddsToWhatIsThere) {
  std::string out = "Fc =";
  AppendFixed(out, 3.4567, 3);
  EXPECT_EQ(out, "Fc =3.457");
}

// -0.04 rounds to zero and so loses its sign, giving .0; with no decimals there is no point, so 0
// stays; 0.96 carries to 1.0 and keeps its integer digit.
TEST(FormatFixedNoLeadingZero, DropsTheZeroBeforeThePointOnly) {
  EXPECT_EQ(FormatFixedNoLeadingZero(0.5, 1), ".5");
  EXPECT_EQ(FormatFixedNoLeadingZero(-0.34, 1), "-.3");
  EXPECT_EQ(FormatFixedNoLeadingZero(12.45, 1), "12.5");
  EXPECT_EQ(FormatFixedNoLeadingZero(0.96, 1), "1.0");
  EXPECT_EQ(FormatFixedNoLeadingZero(0.04, 1), ".0");
  EXPECT_EQ(FormatFixedNoLeadingZero(-0.04, 1), ".0");
  EXPECT_EQ(FormatFixedNoLeadingZero(0.3, 0), "0");
}

// Non-negative values, -0.0 included, start with a space and negatives with the minus sign; 1e-7
// is written out in full, not in exponent form.
TEST(FormatNumberForm, IsTheShortestDecimalWithASpaceForTheSign) {
  EXPECT_EQ(FormatNumberForm(30), " 30");
  EXPECT_EQ(FormatNumberForm(30.5), " 30.5");
  EXPECT_EQ(FormatNumberForm(0.5), " 0.5");
  EXPECT_EQ(FormatNumberForm(100), " 100");
  EXPECT_EQ(FormatNumberForm(-2), "-2");
  EXPECT_EQ(FormatNumberForm(-0.25), "-0.25");
  EXPECT_EQ(FormatNumberForm(0), " 0");
  EXPECT_EQ(FormatNumberForm(-0.0), " 0");
  EXPECT_EQ(FormatNumberForm(1e-7), " 0.0000001");
}

// 0.1 + 0.2 reads 0.3 at 15 significant digits, and 123456789012345678 keeps 15 digits,
// 123456789012346, followed by zeros.
TEST(FormatNumberForm, KeepsFifteenSignificantDigits) {
  EXPECT_EQ(FormatNumberForm(0.1 + 0.2), " 0.3");
  EXPECT_EQ(FormatNumberForm(1.0 / 3), " 0.333333333333333");
  EXPECT_EQ(FormatNumberForm(123456789012345678.0), " 123456789012346000");
}

}  // namespace
}  // namespace lumbatec
