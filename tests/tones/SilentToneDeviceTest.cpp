// Silent waits end at once when the stop is raised, before or during the wait.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/tones/SilentToneDevice.h"
#include "platform/tones/ToneClock.h"
#include "tests/tones/StopProbe.h"

namespace zelmo::tones::testing {
namespace {

using platform::StopSignal;

TEST(SilentToneDevice, RaisedStopEndsEveryWaitAtOnce) {
  StopSignal stop;
  auto session = SilentToneDevice().open(stop);
  ASSERT_NE(session, nullptr);
  session->beep(440, 5);
  session->sleep(5);
  stop.raise();
  // The stop stays raised, so both waits must return at once; no assertion measures them, and a
  // wait that ran its length would show only as a hanging test.
  session->beep(440, 600000);
  session->sleep(600000);
}

TEST(SilentToneDevice, StopRaisedDuringALongWaitEndsIt) {
  StopSignal stop;
  auto session = SilentToneDevice().open(stop);
  EXPECT_TRUE(stopEndsALongTone(*session, stop));
}

TEST(ToneClock, ReportsTheStopAndNegativeLengthsTakeNoTime) {
  StopSignal stop;
  ToneClock clock;
  // False means the wait ended without a stop. A negative length counts as no time at all.
  EXPECT_FALSE(clock.wait(stop, -600000));
  EXPECT_FALSE(clock.wait(stop, 1));
  stop.raise();
  EXPECT_TRUE(clock.wait(stop, 600000));
  // Even a wait of no length reports a stop raised earlier.
  EXPECT_TRUE(clock.wait(stop, 0));
}

}  // namespace
}  // namespace zelmo::tones::testing
