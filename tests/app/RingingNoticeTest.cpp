// The ringing told outside the window follows the alarm: the desktop's notice of the chosen
// melody and the alarm's moment, and the window's request for attention, from the first
// ringing tick until "СТОП" (the button or the notice's own "Стоп"), a "СТАРТ" of a moment
// ahead, or closing.

#include <gtest/gtest.h>

#include "WindowOnTestPlatform.h"

namespace zelmo {
namespace {

using Calls = std::vector<std::string>;

class Notice : public WindowOnTestPlatform {
 protected:
  Notice() {
    test.memoryFiles.files["Speaker.txt"] = "1 гимн=C,100\r\n2 утро=D,100\r\n";
    test.memoryFiles.files[kSettingsPath] = "[save]\r\nмелодия=1\r\n";
    run();
    setAlarm({2024, 3, 5, 7, 8, 11, 0});  // two seconds ahead
  }
  const Calls& calls() const { return test.ringingNotice.calls; }
  bool wantsAttention() { return window().wantsAttention; }
  const Calls& announcements() { return window().announcements; }
};

// Assistive technology hears the ringing once, however many ticks ring, and its end once at
// "СТОП"; a countdown, and a "СТОП" of an alarm that does not ring, tell it nothing.
TEST_F(Notice, AScreenReaderHearsTheRingingOnceAndItsStop) {
  const std::string rings = "Будильник: звонит «Утро». Стоп — кнопка «СТОП».";
  const std::string stopped = "Будильник остановлен.";
  button("СТАРТ").click();
  test.clock.advance(1000);
  button("СТОП").click();
  EXPECT_EQ(announcements(), Calls{}) << "counting down, then stopped before it rang";

  button("СТАРТ").click();
  test.clock.advance(6000);
  EXPECT_EQ(announcements(), Calls{rings});
  button("СТОП").click();
  button("СТОП").click();
  EXPECT_EQ(announcements(), (Calls{rings, stopped}));

  setAlarm({2024, 3, 5, 7, 8, 0, 0});  // gone by: rings at the next tick
  button("СТАРТ").click();
  test.clock.advance(3000);
  test.ringingNotice.chooseStop();
  EXPECT_EQ(announcements(), (Calls{rings, stopped, rings, stopped})) << "each ringing anew";
}

TEST_F(Notice, EveryRingingTickTellsItAndStopTakesItBack) {
  button("СТАРТ").click();
  EXPECT_EQ(calls(), Calls{"withdraw"}) << "a moment ahead: no notice of an earlier ringing stays";
  test.clock.advance(1000);
  EXPECT_EQ(calls().size(), 1u) << "counting ticks tell the desktop none";
  EXPECT_FALSE(wantsAttention());
  test.clock.advance(2000);
  EXPECT_EQ(calls(), (Calls{"withdraw", "ringing Утро 2024-03-05 07:08:11",
                            "ringing Утро 2024-03-05 07:08:11"}));
  EXPECT_TRUE(wantsAttention());
  button("СТОП").click();
  EXPECT_EQ(calls().back(), "withdraw");
  EXPECT_FALSE(wantsAttention());
}

// The notice's "Стоп" does what the button does: the melody ends and the timer stops.
TEST_F(Notice, ItsStopIsTheWindowsStop) {
  button("СТАРТ").click();
  test.clock.advance(3000);
  ASSERT_EQ(test.tones.sessionsOpened(), 1);
  test.ringingNotice.chooseStop();
  EXPECT_TRUE(test.tones.waitUntilClosed());
  EXPECT_EQ(calls().back(), "withdraw");
  const size_t told = calls().size();
  test.clock.advance(5000);
  EXPECT_EQ(calls().size(), told) << "no ringing tick after the notice's Стоп";
  EXPECT_EQ(test.tones.sessionsOpened(), 1);
}

TEST_F(Notice, StartOfAMomentAheadWithdrawsItAndOneInThePastLeavesIt) {
  button("СТАРТ").click();
  test.clock.advance(3000);
  button("СТАРТ").click();  // the same moment, passed: it goes on ringing
  EXPECT_NE(calls().back(), "withdraw");
  setAlarm({2024, 3, 5, 8, 0, 0, 0});
  button("СТАРТ").click();
  EXPECT_EQ(calls().back(), "withdraw");
  EXPECT_FALSE(wantsAttention());
}

TEST_F(Notice, ClosingWithdrawsIt) {
  button("СТАРТ").click();
  test.clock.advance(3000);
  window().close();
  EXPECT_EQ(calls().back(), "withdraw");
}

}  // namespace
}  // namespace zelmo
