// The clock and the countdown change when the wall clock's second changes, together: the
// clock's tick comes at each second boundary and shows the second just begun, the alarm's
// first tick comes at a boundary about a second after "СТАРТ", and a step of the clock or a
// suspend puts the shown second right at the next tick.

#include <gtest/gtest.h>

#include "WindowOnTestPlatform.h"
#include "display/ShownTime.h"

namespace zelmo {
namespace {

using testing::VirtualClock;

class OnTheSecond : public WindowOnTestPlatform {
 protected:
  // The window opened 0.6 s into a second.
  OnTheSecond() {
    test.clock.setNow({2024, 3, 5, 7, 8, 9, 600});
    test.windows.pickerStart = test.clock.now();
    run();
  }
  const std::string& shown() { return test.windows.nth(ControlType::Label, 1)->text; }
  int64_t msNow() const { return VirtualClock::toMs(test.clock.now()); }
  // The time of day the wall clock is in now, as the clock shows it.
  std::string wallTime() const { return shownTime(test.clock.now()).time; }
  // Advances to the moment the shown time next changes; the ms from now it took.
  int64_t untilTheClockChanges() {
    const std::string before = shown();
    const int64_t from = msNow();
    for (int ms = 0; ms < 3000 && shown() == before; ++ms) test.clock.advance(1);
    return msNow() - from;
  }
};

TEST_F(OnTheSecond, TheClockChangesAtEachSecondBoundary) {
  EXPECT_EQ(shown(), " 07:08:09") << "shown at start-up";
  EXPECT_EQ(untilTheClockChanges(), 400);
  EXPECT_EQ(shown(), " 07:08:10");
  EXPECT_EQ(untilTheClockChanges(), 1000);
  EXPECT_EQ(shown(), " 07:08:11");
}

// The first alarm tick after "СТАРТ" falls on the first boundary at least half a second
// ahead, and from then on with the clock's.
TEST_F(OnTheSecond, TheFirstAlarmTickComesOnABoundaryHalfASecondToASecondAndAHalfLater) {
  struct Case {
    int msIntoSecond;  // when "СТАРТ" is pressed
    int firstTickAfter;
  } cases[] = {{0, 1000}, {300, 700}, {500, 500}, {501, 1499}, {999, 1001}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.msIntoSecond);
    button("СТОП").click();
    test.clock.advance((1000 + c.msIntoSecond - msNow() % 1000) % 1000);
    setAlarm(VirtualClock::fromMs(msNow() + 60 * 1000));
    button("СТАРТ").click();
    const int64_t clicked = msNow();
    while (countdown().text.empty() && msNow() - clicked < 3000) test.clock.advance(1);
    EXPECT_EQ(msNow() - clicked, c.firstTickAfter);
    EXPECT_EQ(msNow() % 1000, 0);
  }
}

TEST_F(OnTheSecond, TheCountdownChangesInTheSamePassAsTheClock) {
  setAlarm({2024, 3, 5, 7, 8, 20, 0});
  button("СТАРТ").click();
  EXPECT_EQ(untilTheClockChanges(), 400);
  EXPECT_EQ(countdown().text, "") << "0.4 s after СТАРТ: too soon for the first alarm tick";
  EXPECT_EQ(untilTheClockChanges(), 1000);
  EXPECT_EQ(shown(), " 07:08:11");
  EXPECT_EQ(countdown().text, "   9 секунд");
  EXPECT_EQ(untilTheClockChanges(), 1000);
  EXPECT_EQ(countdown().text, "   8 секунд");
}

// An alarm set to a whole second rings on that second.
TEST_F(OnTheSecond, AnAlarmOfAWholeSecondRingsOnIt) {
  setAlarm({2024, 3, 5, 7, 8, 12, 0});
  button("СТАРТ").click();
  const TestControl& link = control(ControlType::FlatButton, "Dudazo-Zazoz");
  const platform::Color before = link.background;
  while (link.background == before && msNow() % 86400000 < 26000000) test.clock.advance(1);
  EXPECT_EQ(test.clock.now().second, 12);
  EXPECT_EQ(test.clock.now().millisecond, 0);
}

TEST_F(OnTheSecond, AStepOfTheClockOrASuspendShowsTheRightSecondAtTheNextTick) {
  untilTheClockChanges();                    // 07:08:10.000
  test.clock.stepClock(-3600 * 1000 - 300);  // back an hour and a bit: 06:08:09.700
  untilTheClockChanges();
  EXPECT_EQ(shown(), wallTime()) << "the tick waiting since before the step";
  EXPECT_EQ(untilTheClockChanges(), 1000 - msNow() % 1000) << "then on the boundaries again";
  EXPECT_EQ(msNow() % 1000, 0);

  test.clock.suspend(5 * 60 * 1000 + 250);  // five minutes asleep, no tick in between
  test.clock.advance(0);
  EXPECT_EQ(shown(), wallTime()) << "the first tick after the resume";
  EXPECT_EQ(shown().substr(0, 6), " 06:13");
  EXPECT_EQ(untilTheClockChanges(), 1000 - msNow() % 1000);
  EXPECT_EQ(msNow() % 1000, 0);
}

}  // namespace
}  // namespace zelmo
