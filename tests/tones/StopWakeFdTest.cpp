// The descriptor that a poll on a device watches for the stop.

#include <gtest/gtest.h>
#include <poll.h>

#include "platform/tones/StopWakeFd.h"

namespace zelmo::tones::testing {
namespace {

using platform::StopSignal;

bool readable(const StopWakeFd& wake) {
  pollfd fd{wake.fd(), POLLIN, 0};
  return ::poll(&fd, 1, 0) == 1;
}

TEST(StopWakeFd, TurnsReadableAtEachRaiseUntilDrained) {
  StopSignal stop;
  StopWakeFd wake(stop);
  ASSERT_GE(wake.fd(), 0);
  EXPECT_EQ(wake.pollTimeoutMs(), -1);
  EXPECT_FALSE(readable(wake));
  stop.raise();
  EXPECT_TRUE(readable(wake));
  wake.drain();
  EXPECT_FALSE(readable(wake));
  stop.raise();
  EXPECT_TRUE(readable(wake));
}

TEST(StopWakeFd, AStopRaisedBeforeIsSeenAtOnce) {
  StopSignal stop;
  stop.raise();
  StopWakeFd wake(stop);
  EXPECT_TRUE(readable(wake));
}

TEST(StopWakeFd, ARaiseAfterItIsGoneReachesNone) {
  StopSignal stop;
  { StopWakeFd wake(stop); }
  stop.raise();  // a wake-up left behind would write to a closed descriptor
  StopWakeFd next(stop);
  EXPECT_TRUE(readable(next));
}

}  // namespace
}  // namespace zelmo::tones::testing
