// Local dates and times on the time line, by a small table of zone rules: an hour forward at
// one instant, back at another.

#include <gtest/gtest.h>

#include "core/TimeLine.h"

namespace zelmo {
namespace {

constexpr int64_t kHour = 3600000;
// 2024-03-31 01:00 UTC the clock goes from +1 h to +2 h, 2024-10-27 01:00 UTC back to +1 h.
const int64_t kForward = localMs({2024, 3, 31, 1, 0, 0});
const int64_t kBack = localMs({2024, 10, 27, 1, 0, 0});

int64_t offsetAt(int64_t instant) {
  return instant >= kForward && instant < kBack ? 2 * kHour : kHour;
}

int64_t utc(const LocalTime& t) {
  return localMs(t);
}

TEST(TimeLine, LocalTimesBecomeInstantsByTheZonesRules) {
  struct Case {
    const char* name;
    LocalTime local;
    LocalTime notBefore;  // in UTC
    LocalTime expected;   // in UTC
  } cases[] = {
      {"winter", {2024, 1, 10, 7, 0, 0}, {2024, 1, 1}, {2024, 1, 10, 6, 0, 0}},
      {"summer", {2024, 7, 10, 7, 0, 0}, {2024, 1, 1}, {2024, 7, 10, 5, 0, 0}},
      {"just before the gap",
       {2024, 3, 31, 1, 59, 59, 999},
       {2024, 1, 1},
       {2024, 3, 31, 0, 59, 59, 999}},
      {"in the gap: its end", {2024, 3, 31, 2, 30, 0}, {2024, 1, 1}, {2024, 3, 31, 1, 0, 0}},
      {"the gap's first millisecond", {2024, 3, 31, 2, 0, 0}, {2024, 1, 1}, {2024, 3, 31, 1, 0, 0}},
      {"the gap's end", {2024, 3, 31, 3, 0, 0}, {2024, 1, 1}, {2024, 3, 31, 1, 0, 0}},
      {"shown twice, both ahead: the first",
       {2024, 10, 27, 2, 30, 0},
       {2024, 10, 26},
       {2024, 10, 27, 0, 30, 0}},
      {"shown twice, the first passed: the second",
       {2024, 10, 27, 2, 30, 0},
       {2024, 10, 27, 0, 59, 0},
       {2024, 10, 27, 1, 30, 0}},
      {"shown twice, the first at notBefore itself: the first",
       {2024, 10, 27, 2, 30, 0},
       {2024, 10, 27, 0, 30, 0},
       {2024, 10, 27, 0, 30, 0}},
      {"shown twice, both passed: the second",
       {2024, 10, 27, 2, 30, 0},
       {2024, 10, 28},
       {2024, 10, 27, 1, 30, 0}},
      {"after the repeated hour", {2024, 10, 27, 3, 0, 0}, {2024, 10, 26}, {2024, 10, 27, 2, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(instantOf(c.local, utc(c.notBefore), offsetAt), utc(c.expected)) << c.name;
  }
}

// The days left are the real time left; without a change they are the difference of the
// day numbers, to the last bit, as the countdown always showed.
TEST(TimeLine, TheDaysUntilTheMomentAreTheTimeThatWillPass) {
  const auto days = [](const LocalTime& moment, const LocalTime& nowUtc) {
    const int64_t now = utc(nowUtc);
    return daysUntil(Moment::of(moment), now, now, offsetAt) * 86400.0;  // in seconds
  };
  EXPECT_NEAR(days({2024, 3, 31, 3, 0, 15}, {2024, 3, 31, 0, 59, 55}), 20.0, 1e-4);
  EXPECT_NEAR(days({2024, 3, 31, 2, 30, 0}, {2024, 3, 31, 0, 59, 55}), 5.0, 1e-4) << "skipped";
  EXPECT_NEAR(days({2024, 10, 27, 3, 0, 20}, {2024, 10, 27, 0, 59, 55}), 3625.0, 1e-4);
  EXPECT_NEAR(days({2024, 10, 27, 2, 30, 0}, {2024, 10, 27, 0, 59, 0}), 31 * 60.0, 1e-4);
  const LocalTime moment{2024, 5, 6, 7, 8, 9, 500};
  const LocalTime now{2024, 5, 4, 3, 2, 1, 250};
  EXPECT_EQ(daysUntil(Moment::of(moment), 0, utc(now) - 2 * kHour, offsetAt),
            Moment::of(moment).daysAfter(Moment::of(now)));
  EXPECT_LT(daysUntil(Moment{}, 0, utc(now), offsetAt), -700000.0) << "day 0 lies before all";
}

TEST(TimeLine, LocalMillisecondsGoBothWays) {
  for (const LocalTime& t : {LocalTime{1969, 12, 31, 23, 59, 59, 999}, LocalTime{1970, 1, 1},
                             LocalTime{2024, 2, 29, 12, 34, 56, 789}, LocalTime{9999, 12, 31}}) {
    const LocalTime back = localTimeOfMs(localMs(t));
    EXPECT_EQ(dayNumber(back), dayNumber(t)) << t.year;
  }
  EXPECT_EQ(localMs({1970, 1, 2}), 86400000);
}

}  // namespace
}  // namespace zelmo
