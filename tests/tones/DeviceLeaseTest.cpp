// One session at a time on a device: the session after waits a moment for the one before
// to let go, and otherwise passes the device by; the stop ends that wait.

#include <gtest/gtest.h>

#include <thread>

#include "platform/tones/DeviceLease.h"

namespace zelmo::tones::testing {
namespace {

using platform::StopSignal;

// Keeps a count of the sessions alive in the test's own variable, which must outlive them.
class CountingSession : public platform::ToneSession {
 public:
  explicit CountingSession(int& open) : open_(open) { ++open_; }
  ~CountingSession() override { --open_; }
  void beep(int, int) override {}
  void sleep(int) override {}

 private:
  int& open_;
};

TEST(DeviceLease, ASecondSessionPassesAHeldDeviceByAndGetsItOnceItIsLetGo) {
  auto lease = std::make_shared<DeviceLease>();
  int open = 0;
  // The inner opener knows nothing of the lease; the wrapper takes it before a session is made and
  // ties its return to that session's end.
  const DeviceOpener opener =
      leased(lease, [&](const StopSignal&) { return std::make_unique<CountingSession>(open); });
  StopSignal stop;
  auto first = opener(stop);
  ASSERT_TRUE(first);
  EXPECT_TRUE(lease->isHeld());
  EXPECT_FALSE(opener(stop)) << "the device is still held";
  // The refused attempt left no second session alive.
  EXPECT_EQ(open, 1);
  first.reset();
  EXPECT_FALSE(lease->isHeld());
  auto second = opener(stop);
  EXPECT_TRUE(second);
  // One again, not two: the first session was closed before the second was opened.
  EXPECT_EQ(open, 1);
}

TEST(DeviceLease, ADeviceThatFailsToOpenIsLetGoAtOnce) {
  auto lease = std::make_shared<DeviceLease>();
  // With no session to give the lease back later, the wrapper itself has to do so when the opener
  // returns null.
  const DeviceOpener opener = leased(lease, [](const StopSignal&) { return nullptr; });
  StopSignal stop;
  EXPECT_FALSE(opener(stop));
  EXPECT_FALSE(lease->isHeld());
}

TEST(DeviceLease, TheSessionBeforeLettingGoWhileTheNextWaitsHandsTheDeviceOver) {
  DeviceLease lease;
  StopSignal stop;
  ASSERT_TRUE(lease.take(stop));
  std::thread closing([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    lease.give();
  });
  // Called while the lease is still out, this succeeds only if give() comes from the other thread
  // within the wait.
  EXPECT_TRUE(lease.take(stop));
  closing.join();
}

TEST(DeviceLease, TheStopEndsTheWaitForAHeldDevice) {
  DeviceLease lease;
  StopSignal stop;
  ASSERT_TRUE(lease.take(stop));
  stop.raise();
  EXPECT_FALSE(lease.take(stop));
}

}  // namespace
}  // namespace zelmo::tones::testing
