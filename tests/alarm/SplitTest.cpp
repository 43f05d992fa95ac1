// The remaining-time split: whole days, hours, minutes and seconds of a real number of days,
// truncated and never rounded to the nearest second.

#include <gtest/gtest.h>

#include <string>

#include "alarm/RemainingSplit.h"
#include "tests/alarm/Probes.h"

namespace zelmo {
namespace {

using alarmtest::Recorder;
using alarmtest::Source;

class SplitTest : public ::testing::Test {
 protected:
  SplitTest() {
    connect(split.Remaining, remaining.out);
    connect(split.Done, done.in);
    EventDelivery::switchOn();
  }

  void splitOf(double days) {
    remaining.value = Value(days);
    split.Split();
  }

  int errors = 0;
  Source remaining;
  Recorder done;
  RemainingSplit split{[&](const std::string&) { ++errors; }};
};

TEST_F(SplitTest, CountsOfTheRemainingTime) {
  struct Case {
    const char* what;
    double remaining;
    double days, hours, minutes, seconds;
  } cases[] = {
      {"three quarters of a day", 0.75, 0, 18, 0, 0},
      {"a day and a half", 1.5, 1, 12, 0, 0},
      {"one hour", 1.0 / 24, 0, 1, 0, 0},
      {"a hair below one hour", 1.0 / 24 - 1e-12, 0, 0, 59, 59},
      {"just above none", 1e-6, 0, 0, 0, 0},
      {"a whole number of days", 3.0, 3, 0, 0, 0},
      {"the last second of a day", (86399.5) / 86400, 0, 23, 59, 59},
      {"mixed counts", alarmtest::remainingFor(21, 11, 1, 0), 21, 11, 1, 0},
      {"a negative time, truncated toward zero", -0.25, 0, -6, 0, 0},
  };
  for (const Case& c : cases) {
    splitOf(c.remaining);
    EXPECT_EQ(split.Days().toReal(), c.days) << c.what;
    EXPECT_EQ(split.Hours().toReal(), c.hours) << c.what;
    EXPECT_EQ(split.Minutes().toReal(), c.minutes) << c.what;
    EXPECT_EQ(split.Seconds().toReal(), c.seconds) << c.what;
  }
  EXPECT_EQ(errors, 0);
}

TEST_F(SplitTest, CountsAreRealsOfZeroBeforeTheFirstSplit) {
  for (const DataOut* count : {&split.Days, &split.Hours, &split.Minutes, &split.Seconds}) {
    Value value = (*count)();
    EXPECT_EQ(value.kind(), Kind::Real);
    EXPECT_EQ(value.toReal(), 0.0);
  }
  EXPECT_EQ(remaining.pulls, 0);
}

TEST_F(SplitTest, EachSplitPullsTheRemainingTimeTwiceAndFiresDoneOnceWithTheSeconds) {
  splitOf(alarmtest::remainingFor(1, 2, 3, 4));
  EXPECT_EQ(remaining.pulls, 2);
  ASSERT_EQ(done.values.size(), 1u);
  EXPECT_EQ(done.values[0].kind(), Kind::Real);
  EXPECT_EQ(done.values[0].toReal(), 4.0);

  splitOf(alarmtest::remainingFor(0, 0, 0, 42));
  EXPECT_EQ(remaining.pulls, 4);
  ASSERT_EQ(done.values.size(), 2u);
  EXPECT_EQ(done.values[1].toReal(), 42.0);
}

// Reading a count neither runs the steps nor pulls the remaining time.
TEST_F(SplitTest, CountsAreTheStoredResultsOfTheLastSplit) {
  splitOf(1.5);
  remaining.value = Value(0.75);
  EXPECT_EQ(split.Days().toReal(), 1.0);
  EXPECT_EQ(split.Hours().toReal(), 12.0);
  EXPECT_EQ(remaining.pulls, 2);
}

// The remaining time travels as the difference calculator's real, but a text reads too.
TEST_F(SplitTest, RemainingTimeGivenAsText) {
  remaining.value = Value("1.5");
  split.Split();
  EXPECT_EQ(split.Days().toReal(), 1.0);
  EXPECT_EQ(split.Hours().toReal(), 12.0);
}

}  // namespace
}  // namespace zelmo
