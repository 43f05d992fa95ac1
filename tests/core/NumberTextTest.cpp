// Numbers written as text and read back by the rules of the user's files, and the day number.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "core/DayNumber.h"
#include "core/NumberText.h"

namespace zelmo {
namespace {

TEST(NumberText, RealsAreFixedWithFifteenSignificantDigits) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {423.0, "423"},
      {0.5, "0.5"},
      {0.0, "0"},
      {-0.0, "0"},
      {1e-7, "0.0000001"},
      {-2.25, "-2.25"},
      {1.0 / 3.0, "0.333333333333333"},
      {739000.25, "739000.25"},
      {123456789012345678.0, "123456789012346000"},
      {0.1 + 0.2, "0.3"},
      {9.9999999999999995, "10"},
      {1e21, "1000000000000000000000"},
      {739315.999988426, "739315.999988426"},
  };
  for (const Case& c : cases) EXPECT_EQ(realToText(c.value), c.text) << c.value;
}

// A component that keeps a text takes it over; other kinds are read as text and stay.
TEST(IntegerReading, TextsAndRoundedReals) {
  EXPECT_EQ(textToInteger("423"), 423);
  EXPECT_EQ(textToInteger("12ab"), 12);
  EXPECT_EQ(textToInteger(" 5"), 0);
  EXPECT_EQ(textToInteger(""), 0);
  EXPECT_EQ(textToInteger("-8"), -8);
  EXPECT_EQ(textToInteger("+8"), 8);
  EXPECT_EQ(textToInteger("99999999999999"), 2147483647);
  EXPECT_EQ(roundHalfEven(2.5), 2);
  EXPECT_EQ(roundHalfEven(3.5), 4);
  EXPECT_EQ(roundHalfEven(-2.5), -2);
  EXPECT_EQ(roundHalfEven(2.4999), 2);
  EXPECT_EQ(roundHalfEven(1e30), 2147483647);
}

TEST(RealReading, LenientTextReading) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"261.63 ", 261.63}, {"1,5", 15.0},    {"", 0.0},      {"-1", -1.0},
      {"1.2.3", 1.2},      {"2e3", 2000.0},  {"a1b2", 12.0}, {".5", 0.5},
      {"-", 0.0},          {"466.6", 466.6}, {"1E-2", 0.01},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(textToReal(c.text), c.value) << c.text;
}

// Texts at the ends of the double range: the digits and the exponent are one number,
// rounded once; zero stays zero whatever the exponent, and none reads as NaN.
TEST(RealReading, ExtremeTexts) {
  const std::string oneAnd309Zeros = "1" + std::string(309, '0');
  const std::string tinyFraction = "0." + std::string(400, '0') + "1";
  struct Case {
    std::string text;
    double value;
  } cases[] = {
      {"e400", 0.0},
      {"0e400", 0.0},
      {"-0.000e99999", -0.0},
      {"0.001e310", 1e307},
      {"1000e-310", 1e-307},
      {oneAnd309Zeros, HUGE_VAL},
      {"-" + oneAnd309Zeros, -HUGE_VAL},
      {oneAnd309Zeros + "e-10", 1e299},
      {"1e309", HUGE_VAL},
      {"1e99999999999", HUGE_VAL},
      {"1e-400", 0.0},
      {"1e-99999999999", 0.0},
      {tinyFraction + "e400", 0.1},
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"4.9e-324", 4.9e-324},
      {"5.", 5.0},
      {".e5", 0.0},
  };
  for (const Case& c : cases) {
    const double value = textToReal(c.text);
    EXPECT_EQ(value, c.value) << c.text.substr(0, 40);
    EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.text.substr(0, 40);
  }
}

TEST(DayNumber, CountsFromFirstJanuaryOfYearOne) {
  EXPECT_EQ(dayNumber({1, 1, 1, 0, 0, 0, 0}), 1.0);
  EXPECT_EQ(dayNumber({1, 12, 31, 0, 0, 0, 0}), 365.0);
  EXPECT_EQ(dayNumber({2, 1, 1, 0, 0, 0, 0}), 366.0);
  // 1 March in a Gregorian leap year, and the century rules.
  EXPECT_EQ(dayNumber({2024, 3, 1, 0, 0, 0, 0}) - dayNumber({2024, 2, 28, 0, 0, 0, 0}), 2.0);
  EXPECT_EQ(dayNumber({1900, 3, 1, 0, 0, 0, 0}) - dayNumber({1900, 2, 28, 0, 0, 0, 0}), 1.0);
  EXPECT_EQ(dayNumber({2000, 3, 1, 0, 0, 0, 0}) - dayNumber({2000, 2, 28, 0, 0, 0, 0}), 2.0);
  // 30 December 1899 is day 693594, the zero of the common serial date scale.
  EXPECT_EQ(dayNumber({1899, 12, 30, 0, 0, 0, 0}), 693594.0);
  EXPECT_DOUBLE_EQ(dayNumber({2024, 3, 5, 6, 0, 0, 0}), dayNumber({2024, 3, 5, 0, 0, 0, 0}) + 0.25);
  EXPECT_NEAR(dayNumber({2024, 3, 5, 0, 0, 0, 1}) - dayNumber({2024, 3, 5, 0, 0, 0, 0}),
              1.0 / 86400000.0, 1e-10);
}

std::string text(const std::optional<LocalTime>& t) {
  if (!t) return "none";
  char line[32];
  std::snprintf(line, sizeof line, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t->year, t->month, t->day,
                t->hour, t->minute, t->second, t->millisecond);
  return line;
}

// A day number kept to 15 significant digits, as the alarm moment is latched, still names
// the same millisecond, across month, leap-day, century and era boundaries.
TEST(DayNumber, AMomentTextNamesTheLocalTimeItWasFormedFrom) {
  const LocalTime moments[] = {
      {1, 1, 1, 0, 0, 0, 0},        {2024, 2, 29, 7, 8, 12, 0},    {2024, 12, 31, 23, 59, 59, 999},
      {1900, 3, 1, 0, 0, 0, 1},     {2000, 2, 29, 12, 0, 0, 0},    {1970, 1, 1, 0, 0, 0, 0},
      {2026, 12, 31, 6, 30, 15, 0}, {9999, 12, 31, 23, 59, 59, 0},
  };
  for (const LocalTime& t : moments) {
    const double read = textToReal(realToText(dayNumber(t)));
    EXPECT_EQ(text(localTimeAt(read)), text(t));
  }
}

TEST(DayNumber, NumbersThatNameNoDateGiveNoMoment) {
  const double numbers[] = {0.0,
                            0.999,
                            -5.0,
                            3652060.0,
                            1e300,
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
  for (double n : numbers) EXPECT_EQ(text(localTimeAt(n)), "none") << n;
  // The last millisecond of year 9999 rounds up into year 10000.
  EXPECT_EQ(text(localTimeAt(3652060.0 - 1e-9)), "none");
}

}  // namespace
}  // namespace zelmo
