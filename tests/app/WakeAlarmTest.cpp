// The computer's wake-up alarm follows the alarm: set by "СТАРТ" for the latched moment,
// withdrawn by the ringing, "СТОП" and closing.

#include <gtest/gtest.h>

#include "WindowOnTestPlatform.h"

namespace zelmo {
namespace {

using Calls = std::vector<std::string>;

class WakeUp : public WindowOnTestPlatform {
 protected:
  WakeUp() {
    test.clock.setNow({2024, 3, 5, 7, 8, 9, 0});
    test.windows.pickerStart = test.clock.now();
    run();
  }
  const Calls& calls() const { return test.wakeAlarm.calls; }
  void start() { button("СТАРТ").click(); }
  void stop() { button("СТОП").click(); }
};

TEST_F(WakeUp, StartArmsForTheLatchedMomentAndStartAgainReplacesIt) {
  setAlarm({2024, 3, 6, 6, 30, 15, 0});
  start();
  EXPECT_EQ(calls(), Calls{"arm 2024-03-06 06:30:15.000"});
  setAlarm({2024, 3, 7, 5, 0, 0, 0});
  test.clock.advance(3000);
  EXPECT_EQ(calls().size(), 1u) << "the pickers alone change none, nor do counting ticks";
  start();
  EXPECT_EQ(calls().back(), "arm 2024-03-07 05:00:00.000");
}

TEST_F(WakeUp, EveryRingingTickWithdrawsItAndStopLetsTheComputerSleep) {
  setAlarm({2024, 3, 5, 7, 8, 11, 0});
  start();
  test.clock.advance(4000);  // one counting tick; the moment is reached at the second
  stop();
  EXPECT_EQ(calls(),
            (Calls{"arm 2024-03-05 07:08:11.000", "ringing", "ringing", "ringing", "disarm"}));
}

TEST_F(WakeUp, StopWhileCountingAndClosingWithdrawIt) {
  setAlarm({2024, 3, 6, 6, 0, 0, 0});
  start();
  stop();
  start();
  window().close();
  EXPECT_EQ(calls(), (Calls{"arm 2024-03-06 06:00:00.000", "disarm", "arm 2024-03-06 06:00:00.000",
                            "disarm"}));
}

}  // namespace
}  // namespace zelmo
