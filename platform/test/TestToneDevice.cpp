/*
 * Stands in for a sound device: it records each tone or pause instead of playing it, and lets a
 * test hold up the player. Sessions run on the player's thread while the test waits on another, so
 * the counters, records and stall flags are shared under one mutex, and changed_ wakes the waiting
 * side. A stall has to be ordered before the session is opened, and ended with release().
 */
#include "platform/test/TestToneDevice.h"

#include <chrono>
#include <utility>

namespace zelmo::testing {

namespace {
constexpr auto kPatience = std::chrono::seconds(20);
}

class TestToneDevice::Session : public platform::ToneSession {
 public:
  Session(TestToneDevice& device, const platform::StopSignal& stop, std::optional<Stall> stall)
      : device_(device), stop_(stop), stall_(stall) {}
  // The session uses the device's mutex to the last, so the device must outlive it.
  ~Session() override {
    std::lock_guard lock(device_.mutex_);
    --device_.open_;
    device_.changed_.notify_all();
  }
  void beep(int hz, int ms) override { call(hz, ms); }
  void sleep(int ms) override { call(0, ms); }

 private:
  // The exchange makes the stall strike the first call only. A stall at Opening comes before that
  // call is recorded, one at Writing after it.
  void call(int hz, int ms) {
    const std::optional<Stall> stall = std::exchange(stall_, std::nullopt);
    if (stall == Stall::Opening) device_.hang();
    device_.record(hz, ms, stop_);
    if (stall == Stall::Writing) device_.hang();
  }

  TestToneDevice& device_;
  const platform::StopSignal& stop_;
  std::optional<Stall> stall_;
};

// The release comes first, since a hung session could not close; the wait then ends after twenty
// seconds at most.
TestToneDevice::~TestToneDevice() {
  release();
  waitUntilClosed();
}

std::unique_ptr<platform::ToneSession> TestToneDevice::open(const platform::StopSignal& stop) {
  std::lock_guard lock(mutex_);
  ++opened_;
  ++open_;
  return std::make_unique<Session>(*this, stop, std::exchange(nextStall_, std::nullopt));
}

void TestToneDevice::record(int hz, int ms, const platform::StopSignal& stop) {
  // Once enough has been heard the player is held here until it is stopped, or until the
  // test raises the limit. A stopped session records none more: the stop is looked at
  // under the device's lock, so a limit raised after a Stop never lets it in.
  while (true) {
    {
      std::lock_guard lock(mutex_);
      if (stop.isRaised()) return;
      if (records_.size() < limit_) {
        records_.push_back({hz, ms, clockMs_});
        // The clock advances by the lengths asked for, not by real time: a beep of 200 at 0 puts
        // the next record at 200. A negative length is recorded but adds nothing.
        clockMs_ += ms < 0 ? 0 : ms;
        changed_.notify_all();
        return;
      }
    }
    // The lock is dropped before this wait, so that the test can read records or raise the limit;
    // the next round sees the new limit.
    if (stop.waitFor(5)) return;
  }
}

// Deaf to the stop, as a device that has stopped answering.
void TestToneDevice::hang() {
  std::unique_lock lock(mutex_);
  ++hanging_;
  changed_.notify_all();
  changed_.wait(lock, [&] { return released_; });
  --hanging_;
  changed_.notify_all();
}

std::vector<ToneRecord> TestToneDevice::records() const {
  std::lock_guard lock(mutex_);
  return records_;
}
int TestToneDevice::sessionsOpened() const {
  std::lock_guard lock(mutex_);
  return opened_;
}
int TestToneDevice::sessionsOpen() const {
  std::lock_guard lock(mutex_);
  return open_;
}
// False when the patience runs out first; records already there count, so it may return at once.
bool TestToneDevice::waitForRecords(size_t n) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, kPatience, [&] { return records_.size() >= n; });
}
bool TestToneDevice::waitUntilClosed() const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, kPatience, [&] { return open_ == 0; });
}
void TestToneDevice::setLimit(size_t limit) {
  std::lock_guard lock(mutex_);
  limit_ = limit;
}

void TestToneDevice::stallNextSession(Stall where) {
  std::lock_guard lock(mutex_);
  nextStall_ = where;
  // An earlier release would otherwise let the new stall straight through.
  released_ = false;
}
bool TestToneDevice::waitUntilStalled() const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, kPatience, [&] { return hanging_ > 0; });
}
bool TestToneDevice::isStalled() const {
  std::lock_guard lock(mutex_);
  return hanging_ > 0;
}
void TestToneDevice::release() {
  std::lock_guard lock(mutex_);
  // Stays set until the next stall is ordered, so a session that reaches its stall after this call
  // does not hang.
  released_ = true;
  changed_.notify_all();
}

}  // namespace zelmo::testing
