#include "components/platform/test/TestToneDevice.h"

#include <chrono>

namespace zelmo::testing {

class TestToneDevice::Session : public platform::ToneSession {
 public:
  Session(TestToneDevice& device, const platform::StopSignal& stop)
      : device_(device), stop_(stop) {}
  ~Session() override {
    std::lock_guard lock(device_.mutex_);
    --device_.open_;
    device_.changed_.notify_all();
  }
  void beep(int hz, int ms) override { device_.record(hz, ms, stop_); }
  void sleep(int ms) override { device_.record(0, ms, stop_); }

 private:
  TestToneDevice& device_;
  const platform::StopSignal& stop_;
};

std::unique_ptr<platform::ToneSession> TestToneDevice::open(const platform::StopSignal& stop) {
  std::lock_guard lock(mutex_);
  ++opened_;
  ++open_;
  return std::make_unique<Session>(*this, stop);
}

void TestToneDevice::record(int hz, int ms, const platform::StopSignal& stop) {
  // Once enough has been heard the player is held here until it is stopped, or until the
  // test raises the limit.
  while (true) {
    {
      std::lock_guard lock(mutex_);
      if (records_.size() < limit_) {
        records_.push_back({hz, ms, clockMs_});
        clockMs_ += ms < 0 ? 0 : ms;
        changed_.notify_all();
        return;
      }
    }
    if (stop.waitFor(5)) return;
  }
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
bool TestToneDevice::waitForRecords(size_t n) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return records_.size() >= n; });
}
void TestToneDevice::setLimit(size_t limit) {
  std::lock_guard lock(mutex_);
  limit_ = limit;
}

}  // namespace zelmo::testing
