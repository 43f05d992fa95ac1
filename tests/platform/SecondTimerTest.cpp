// Second timers on the virtual clock: ticks on the boundaries of the local clock, the first
// tick of each kind, and the clock stepped or the computer asleep between two ticks.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/test/VirtualClock.h"

namespace zelmo::testing {
namespace {

using platform::FirstTick;

constexpr int64_t kHour = 3600 * 1000;

// 07:08:09.000 on the default day.
const int64_t kSecond = VirtualClock::toMs({2024, 3, 5, 7, 8, 9, 0});

// A second timer that notes the wall clock at each of its ticks.
struct Ticks {
  Ticks(VirtualClock& clock, FirstTick first)
      : clock(clock), timer(clock.createSecondTimer(first, [&] {
          at.push_back(VirtualClock::toMs(clock.now()));
        })) {}

  // The ticks' wall times, as ms from kSecond.
  std::vector<int64_t> fromSecond() const {
    std::vector<int64_t> ms;
    for (int64_t t : at) ms.push_back(t - kSecond);
    return ms;
  }

  VirtualClock& clock;
  std::vector<int64_t> at;
  std::unique_ptr<platform::Timer> timer;
};

VirtualClock clockAt(int64_t msFromSecond) {
  return VirtualClock(VirtualClock::fromMs(kSecond + msFromSecond));
}

TEST(SecondTimer, IsCreatedStoppedAndStopsAndStartsAgainFromTheClock) {
  VirtualClock clock = clockAt(0);
  Ticks ticks(clock, FirstTick::NextSecond);
  ticks.timer->stop();  // stopped already: nothing
  clock.advance(2500);
  EXPECT_TRUE(ticks.at.empty());

  ticks.timer->start();
  clock.advance(1000);
  ticks.timer->stop();
  clock.advance(2200);
  ticks.timer->start();
  clock.advance(1000);
  EXPECT_EQ(ticks.fromSecond(), (std::vector<int64_t>{3000, 6000}));
}

// The clock display: the first tick at the next boundary, then one on each.
TEST(SecondTimer, NextSecondTicksOnEveryBoundaryFromAnyStart) {
  for (int64_t startMs : {0, 1, 400, 999}) {
    VirtualClock clock = clockAt(startMs);
    Ticks ticks(clock, FirstTick::NextSecond);
    ticks.timer->start();
    clock.advance(3000 - startMs);
    EXPECT_EQ(ticks.fromSecond(), (std::vector<int64_t>{1000, 2000, 3000})) << startMs;
  }
}

// The alarm: the first tick at the first boundary at least half a second away.
TEST(SecondTimer, AboutASecondTicksFirstOnABoundaryHalfToOneAndAHalfSecondsLater) {
  struct Case {
    int64_t startMs;
    int64_t firstTickMs;
  };
  for (const Case c : {Case{0, 1000}, Case{1, 1000}, Case{499, 1000}, Case{500, 1000},
                       Case{501, 2000}, Case{999, 2000}}) {
    VirtualClock clock = clockAt(c.startMs);
    Ticks ticks(clock, FirstTick::AboutASecond);
    ticks.timer->start();
    clock.advance(c.firstTickMs - c.startMs + 1000);
    ASSERT_EQ(ticks.fromSecond(), (std::vector<int64_t>{c.firstTickMs, c.firstTickMs + 1000}))
        << "started at " << c.startMs;
    const int64_t wait = c.firstTickMs - c.startMs;
    EXPECT_GE(wait, 500);
    EXPECT_LE(wait, 1500);
  }
}

TEST(SecondTimer, StartWhileRunningMovesNoTick) {
  VirtualClock clock = clockAt(300);
  Ticks alarm(clock, FirstTick::AboutASecond);
  alarm.timer->start();
  clock.advance(600);  // 900: the first tick is at 1000, now only 100 ms away
  alarm.timer->start();
  clock.advance(1100);
  EXPECT_EQ(alarm.fromSecond(), (std::vector<int64_t>{1000, 2000}));
}

// The clock and the countdown change together: one wake, in the order the timers were made.
TEST(SecondTimer, TimersDueTogetherTickInOneWakeInTheirOrder) {
  VirtualClock clock = clockAt(0);
  std::vector<std::string> order;
  auto display = clock.createSecondTimer(FirstTick::NextSecond, [&] { order.push_back("clock"); });
  auto alarm = clock.createSecondTimer(FirstTick::AboutASecond, [&] { order.push_back("alarm"); });
  display->start();
  clock.advance(600);
  alarm->start();  // first due at 2000
  clock.advance(2000);
  EXPECT_EQ(order, (std::vector<std::string>{"clock", "clock", "alarm"}));
}

// A tick that stops the other timer of the same wake keeps it from ticking.
TEST(SecondTimer, ATimerStoppedEarlierInTheWakeDoesNotTick) {
  VirtualClock clock = clockAt(0);
  int alarmTicks = 0;
  std::unique_ptr<platform::Timer> alarm;
  auto display = clock.createSecondTimer(FirstTick::NextSecond, [&] { alarm->stop(); });
  alarm = clock.createSecondTimer(FirstTick::NextSecond, [&] { ++alarmTicks; });
  display->start();
  alarm->start();
  clock.advance(3000);
  EXPECT_EQ(alarmTicks, 0);
}

// The wall clock steps 200 ms after the tick at 1000, while the wake of 2000 waits: the
// tick comes in the right second, and from there on the boundaries of the new time.
TEST(SecondTimer, AStepOfTheClockMovesTheTicksToItsBoundaries) {
  struct Case {
    const char* name;
    int64_t stepMs;
    std::vector<int64_t> ticksAfterStep;  // ms from kSecond, wall time
  };
  const std::vector<Case> cases = {
      // The wake of 2000 comes at 2500, in a new second: a tick at once, then the boundaries.
      {"forward half a second", 500, {2500, 3000}},
      // It comes at 1500, in the second already shown: no tick till the boundary.
      {"back half a second", -500, {2000, 3000}},
      {"back nine tenths", -900, {2000, 3000}},
      // Back before the second shown: the earlier second is shown when the wake comes.
      {"back across a boundary", -1200, {800, 1000}},
      {"forward an hour (summer time)", kHour, {kHour + 2000, kHour + 3000}},
      {"back an hour (winter time)", -kHour, {-kHour + 2000, -kHour + 3000}},
  };
  for (const Case& c : cases) {
    VirtualClock clock = clockAt(0);
    Ticks ticks(clock, FirstTick::NextSecond);
    ticks.timer->start();
    clock.advance(1200);
    ticks.at.clear();
    clock.stepClock(c.stepMs);
    clock.advance(3000);
    const std::vector<int64_t> got = ticks.fromSecond();
    ASSERT_GE(got.size(), c.ticksAfterStep.size()) << c.name;
    EXPECT_EQ(std::vector<int64_t>(got.begin(), got.begin() + c.ticksAfterStep.size()),
              c.ticksAfterStep)
        << c.name;
  }
}

// The computer sleeps after the tick at 1000, for three hours and a quarter second: no tick
// in the sleep, one at the resume showing the second it is then, the next on the boundary.
TEST(SecondTimer, AfterASuspendOneTickAtResumeThenTheBoundaries) {
  VirtualClock clock = clockAt(0);
  Ticks ticks(clock, FirstTick::NextSecond);
  ticks.timer->start();
  clock.advance(1300);
  clock.suspend(3 * kHour + 250);
  EXPECT_EQ(ticks.fromSecond(), (std::vector<int64_t>{1000})) << "none while asleep";
  clock.advance(2000);
  const int64_t resume = 1300 + 3 * kHour + 250;
  EXPECT_EQ(ticks.fromSecond(),
            (std::vector<int64_t>{1000, resume, 3 * kHour + 2000, 3 * kHour + 3000}));
}

}  // namespace
}  // namespace zelmo::testing
