// The window's second timers: a tick that comes while the handling of the one before it waits in a
// modal message box is dropped, not queued, and ticking goes on once the box is closed.

#include <gtest/gtest.h>

#include <vector>

#include "controls/Ticker.h"
#include "platform/test/TestPlatform.h"

namespace zelmo {
namespace {

TEST(Ticker, ATickWhileTheLastOneWaitsInAModalBoxIsDropped) {
  testing::TestPlatform test;
  std::vector<int64_t> handled;  // when each handling began, in ms of virtual time
  bool boxShown = false;
  controls::Ticker ticker(test.clock, platform::FirstTick::NextSecond, [&] {
    handled.push_back(testing::VirtualClock::toMs(test.clock.now()));
    if (boxShown) return;
    boxShown = true;
    test.windows.messageBox(nullptr, "text", "title");
  });
  // The box stays open for three and a half seconds, while the timer goes on ticking.
  test.windows.whileBoxOpen = [&] { test.clock.advance(3500); };
  const int64_t start = testing::VirtualClock::toMs(test.clock.now());
  ticker.start();
  test.clock.advance(1000);
  ASSERT_EQ(handled.size(), 1u) << "the three ticks inside the box reached nobody";
  test.clock.advance(500);
  ASSERT_EQ(handled.size(), 2u);
  EXPECT_EQ(handled[0] - start, 1000);
  EXPECT_EQ(handled[1] - start, 5000) << "the next tick after the box, on the same period";
}

TEST(Ticker, StartingARunningTickerKeepsItsPeriod) {
  testing::TestPlatform test;
  int ticks = 0;
  controls::Ticker ticker(test.clock, platform::FirstTick::NextSecond, [&] { ++ticks; });
  ticker.start();
  test.clock.advance(600);
  ticker.start();
  test.clock.advance(400);
  EXPECT_EQ(ticks, 1);
  ticker.stop();
  ticker.stop();
  test.clock.advance(5000);
  EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace zelmo
