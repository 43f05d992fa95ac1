// The remaining-time split: whole days, hours, minutes and seconds of a real number of days,
// truncated and never rounded to the nearest second.

#include <gtest/gtest.h>

#include <string>

#include "alarm/RemainingSplit.h"
#include "tests/alarm/Probes.h"

namespace zelmo {
namespace {

TEST(RemainingSplit, CountsOfTheRemainingTime) {
  struct Case {
    const char* what;
    double remaining;
    RemainingSplit counts;
  } cases[] = {
      {"three quarters of a day", 0.75, {0, 18, 0, 0}},
      {"a day and a half", 1.5, {1, 12, 0, 0}},
      {"one hour", 1.0 / 24, {0, 1, 0, 0}},
      {"a hair below one hour", 1.0 / 24 - 1e-12, {0, 0, 59, 59}},
      {"just above none", 1e-6, {0, 0, 0, 0}},
      {"a whole number of days", 3.0, {3, 0, 0, 0}},
      {"the last second of a day", (86399.5) / 86400, {0, 23, 59, 59}},
      {"mixed counts", alarmtest::remainingFor(21, 11, 1, 0), {21, 11, 1, 0}},
      {"a negative time, truncated toward zero", -0.25, {0, -6, 0, 0}},
  };
  for (const Case& c : cases) {
    const RemainingSplit got = splitRemaining(c.remaining);
    EXPECT_EQ(got.days, c.counts.days) << c.what;
    EXPECT_EQ(got.hours, c.counts.hours) << c.what;
    EXPECT_EQ(got.minutes, c.counts.minutes) << c.what;
    EXPECT_EQ(got.seconds, c.counts.seconds) << c.what;
  }
}

}  // namespace
}  // namespace zelmo
