// A whole alarm on the virtual clock, driven through the window's own buttons.

#include <gtest/gtest.h>

#include "WindowOnTestPlatform.h"

namespace zelmo {
namespace {

constexpr platform::Color kRinging = platform::Color::fromPacked(255);   // red
constexpr platform::Color kAmber = platform::Color::fromPacked(708090);  // R250 G205 B10

class Alarm : public WindowOnTestPlatform {
 protected:
  Alarm() {
    test.clock.setNow({2024, 3, 5, 7, 8, 9, 0});
    test.windows.pickerStart = test.clock.now();
    run();
  }

  TestControl& link() { return control(ControlType::FlatButton, "Dudazo-Zazoz"); }
  void start() { button("СТАРТ").click(); }
  void stop() { button("СТОП").click(); }
  // One second of alarm time, and what the countdown shows after it.
  std::string tick() {
    test.clock.advance(1000);
    return countdown().text;
  }
};

TEST_F(Alarm, WithoutStartNoneEverRings) {
  platform::Color before = link().background;
  test.clock.advance(60000);
  EXPECT_EQ(countdown().text, "0 дней 0 часов 0 минут");
  EXPECT_EQ(link().background, before);
}

TEST_F(Alarm, CountsDownThenRingsAndBlinksUntilStop) {
  setAlarm({2024, 3, 5, 7, 8, 12, 0});  // three seconds ahead
  start();
  EXPECT_EQ(countdown().text, "") << "the display goes blank at once";
  // The moment keeps nine decimals of its day fraction, a hair below 07:08:12, so a
  // whole number of seconds ahead reads as one second less.
  EXPECT_EQ(tick(), "   1 секунда");
  EXPECT_EQ(tick(), "   0 секунд");
  EXPECT_EQ(tick(), "   0 секунд") << "a ringing tick leaves the last line";
  EXPECT_EQ(link().background, kRinging);
  tick();
  EXPECT_EQ(link().background, kAmber);
  tick();
  EXPECT_EQ(link().background, kRinging);
  stop();
  tick();
  tick();
  EXPECT_EQ(link().background, kRinging) << "СТОП keeps the last colour";
  EXPECT_EQ(countdown().text, "   0 секунд");
}

TEST_F(Alarm, LinesOfALongerCountdown) {
  setAlarm({2024, 3, 6, 9, 11, 13, 500});  // 1 day 2 h 3 min 4.5 s ahead
  start();
  EXPECT_EQ(tick(), "1 день 2 часа 3 минуты 3 секунды");
  EXPECT_EQ(tick(), "1 день 2 часа 3 минуты 2 секунды");
}

TEST_F(Alarm, AMomentInThePastRingsAtTheFirstTickAndTheDisplayStaysBlank) {
  setAlarm({2024, 3, 5, 6, 0, 0, 0});
  start();
  EXPECT_EQ(tick(), "");
  EXPECT_EQ(link().background, kRinging);
  EXPECT_EQ(tick(), "");
}

TEST_F(Alarm, AMomentExactlyEqualToNowRings) {
  test.clock.setNow({2024, 3, 5, 5, 59, 59, 0});
  setAlarm({2024, 3, 5, 6, 0, 0, 0});  // a quarter of a day: the fraction is exact
  start();
  tick();
  EXPECT_EQ(link().background, kRinging);
}

TEST_F(Alarm, PickersChangedAfterStartChangeNone) {
  setAlarm({2024, 3, 5, 7, 9, 9, 500});
  start();
  setAlarm({2024, 3, 5, 6, 0, 0, 0});
  EXPECT_EQ(tick(), "   59 секунд");
  EXPECT_EQ(tick(), "   58 секунд");
}

TEST_F(Alarm, StartTwiceInsideASecondDoesNotMoveTheNextTick) {
  setAlarm({2024, 3, 5, 7, 9, 9, 500});
  start();
  test.clock.advance(600);
  start();
  EXPECT_EQ(countdown().text, "");
  test.clock.advance(400);
  EXPECT_EQ(countdown().text, "   59 секунд");
}

TEST_F(Alarm, StopWhileCountingFreezesTheCountdown) {
  setAlarm({2024, 3, 5, 7, 9, 9, 500});
  start();
  tick();
  stop();
  EXPECT_EQ(tick(), "   59 секунд");
  EXPECT_EQ(tick(), "   59 секунд");
}

}  // namespace
}  // namespace zelmo
