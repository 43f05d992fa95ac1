// The readings of a value as text, integer and real, and operand reading with chains.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>

#include "components/core/DayNumber.h"
#include "components/core/Points.h"

namespace zelmo {
namespace {

TEST(ValueText, RealsAreFixedWithFifteenSignificantDigits) {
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
  for (const Case& c : cases) EXPECT_EQ(Value(c.value).toText(), c.text) << c.value;
}

TEST(ValueText, OtherKinds) {
  EXPECT_EQ(Value(-17).toText(), "-17");
  EXPECT_EQ(Value("ab").toText(), "ab");
  EXPECT_EQ(Value().toText(), "");
  EXPECT_EQ(Value::breakValue().toText(), "");
}

// A component that keeps a text takes it over; other kinds are read as text and stay.
TEST(ValueText, TakingTheText) {
  Value text("notes");
  EXPECT_EQ(text.takeText(), "notes");
  EXPECT_EQ(text.toText(), "");
  Value number(-17);
  EXPECT_EQ(number.takeText(), "-17");
  EXPECT_EQ(number.toInteger(), -17);
}

TEST(ValueInteger, ReadsAsTheValueModelSays) {
  EXPECT_EQ(Value("423").toInteger(), 423);
  EXPECT_EQ(Value("12ab").toInteger(), 12);
  EXPECT_EQ(Value(" 5").toInteger(), 0);
  EXPECT_EQ(Value("").toInteger(), 0);
  EXPECT_EQ(Value("-8").toInteger(), -8);
  EXPECT_EQ(Value("+8").toInteger(), 8);
  EXPECT_EQ(Value("99999999999999").toInteger(), 2147483647);
  EXPECT_EQ(Value(2.5).toInteger(), 2);
  EXPECT_EQ(Value(3.5).toInteger(), 4);
  EXPECT_EQ(Value(-2.5).toInteger(), -2);
  EXPECT_EQ(Value(2.4999).toInteger(), 2);
  EXPECT_EQ(Value(1e30).toInteger(), 2147483647);
  EXPECT_EQ(Value().toInteger(), 0);
}

TEST(ValueReal, LenientTextReading) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"261.63 ", 261.63}, {"1,5", 15.0},    {"", 0.0},      {"-1", -1.0},
      {"1.2.3", 1.2},      {"2e3", 2000.0},  {"a1b2", 12.0}, {".5", 0.5},
      {"-", 0.0},          {"466.6", 466.6}, {"1E-2", 0.01},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Value(c.text).toReal(), c.value) << c.text;
  EXPECT_EQ(Value(7).toReal(), 7.0);
  EXPECT_EQ(Value().toReal(), 0.0);
}

// Texts at the ends of the double range: the digits and the exponent are one number,
// rounded once; zero stays zero whatever the exponent, and none reads as NaN.
TEST(ValueReal, ExtremeTexts) {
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
    const double value = Value(c.text).toReal();
    EXPECT_EQ(value, c.value) << c.text.substr(0, 40);
    EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.text.substr(0, 40);
  }
}

TEST(ValueChain, CopiesCarryTheChainAndConsumingMovesAlong) {
  Value run(1);
  run.append(Value("two"));
  Value copy = run;
  run.consumeHead();
  EXPECT_EQ(run.toText(), "two");
  run.consumeHead();
  EXPECT_TRUE(run.isNull());
  EXPECT_EQ(copy.toInteger(), 1);
  ASSERT_NE(copy.next(), nullptr);
  EXPECT_EQ(copy.next()->toText(), "two");
}

TEST(Operand, ThreeRules) {
  DataOut answer([] { return Value(5); });
  DataOut none([] { return Value::breakValue(); });
  DataIn wired, wiredToBreak, unwired;
  connect(wired, answer);
  connect(wiredToBreak, none);

  Value run(1);
  run.append(Value(2));
  EXPECT_EQ(readOperand(wired, Value(9), run).toInteger(), 5);        // 1: the wire answers
  EXPECT_EQ(readOperand(unwired, Value(9), run).toInteger(), 9);      // 2: a given setting
  EXPECT_EQ(readOperand(wiredToBreak, Value(), run).toInteger(), 1);  // 3: consumes the run
  EXPECT_EQ(readOperand(unwired, Value(), run).toInteger(), 2);
  EXPECT_TRUE(readOperand(unwired, Value(), run).isNull());

  Value empty;
  EXPECT_EQ(readOperand(unwired, Value(0), empty).toInteger(), 0);  // NULL run: the setting
}

TEST(Wires, UnwiredPointsAndDeliverySwitch) {
  DataIn unwired;
  EXPECT_TRUE(unwired.pull().isBreak());

  int received = 0;
  Input target([&](Value& v) { received += v.toInteger(); });
  Output out;
  out.fire(Value(1));  // none wired: none happens
  connect(out, target);

  EventDelivery::switchOff();
  out.fire(Value(10));
  EXPECT_EQ(received, 0);
  EventDelivery::switchOn();
  out.fire(Value(10));
  EXPECT_EQ(received, 10);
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

// A moment travels as the text of its day number, 15 significant digits: read back, it
// names the same millisecond, across month, leap-day, century and era boundaries.
TEST(DayNumber, AMomentTextNamesTheLocalTimeItWasFormedFrom) {
  const LocalTime moments[] = {
      {1, 1, 1, 0, 0, 0, 0},        {2024, 2, 29, 7, 8, 12, 0},    {2024, 12, 31, 23, 59, 59, 999},
      {1900, 3, 1, 0, 0, 0, 1},     {2000, 2, 29, 12, 0, 0, 0},    {1970, 1, 1, 0, 0, 0, 0},
      {2026, 12, 31, 6, 30, 15, 0}, {9999, 12, 31, 23, 59, 59, 0},
  };
  for (const LocalTime& t : moments) {
    const double read = Value(Value(dayNumber(t)).toText()).toReal();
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
