#pragma once
// Tone devices for the player's tests besides the recording one of the test backend:
// a stepped one that holds each call until the test lets it go, and a counting one that
// returns at once, for driving a busy player thread. Each waits, when it is destroyed,
// until the player threads have closed its sessions, as Stop does not wait for them.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "platform/Tones.h"

namespace zelmo::testing {

struct Sound {
  int hz;
  int ms;
  bool operator==(const Sound&) const = default;
};

inline void PrintTo(const Sound& s, std::ostream* os) {
  *os << "(" << s.hz << ", " << s.ms << ")";
}

// Call n (from 1) returns once the test has granted n calls, or when the stop is raised.
class SteppedToneDevice : public platform::ToneDevice {
 public:
  ~SteppedToneDevice() override { waitUntilClosed(); }

  std::unique_ptr<platform::ToneSession> open(const platform::StopSignal& stop) override {
    std::lock_guard lock(mutex_);
    ++opened_;
    ++open_;
    return std::make_unique<Session>(*this, stop);
  }

  // Waits (in real time, bounded) until the player is inside call n.
  bool waitForCall(size_t n) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return sounds_.size() >= n; });
  }
  // Lets calls up to n return.
  void grant(size_t n) {
    std::lock_guard lock(mutex_);
    granted_ = n;
    changed_.notify_all();
  }
  std::vector<Sound> sounds() const {
    std::lock_guard lock(mutex_);
    return sounds_;
  }
  int sessionsOpened() const {
    std::lock_guard lock(mutex_);
    return opened_;
  }
  // Waits (in real time, bounded) until no session is open.
  bool waitUntilClosed() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return open_ == 0; });
  }

 private:
  class Session : public platform::ToneSession {
   public:
    Session(SteppedToneDevice& device, const platform::StopSignal& stop)
        : device_(device), stop_(stop) {}
    ~Session() override {
      std::lock_guard lock(device_.mutex_);
      --device_.open_;
      device_.changed_.notify_all();
    }
    void beep(int hz, int ms) override { device_.call(hz, ms, stop_); }
    void sleep(int ms) override { device_.call(0, ms, stop_); }

   private:
    SteppedToneDevice& device_;
    const platform::StopSignal& stop_;
  };

  void call(int hz, int ms, const platform::StopSignal& stop) {
    std::unique_lock lock(mutex_);
    if (stop.isRaised()) return;
    sounds_.push_back({hz, ms});
    const size_t mine = sounds_.size();
    changed_.notify_all();
    while (granted_ < mine && !stop.isRaised())
      changed_.wait_for(lock, std::chrono::milliseconds(1));
  }

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Sound> sounds_;
  size_t granted_ = 0;
  int opened_ = 0;
  int open_ = 0;
};

class CountingToneDevice : public platform::ToneDevice {
 public:
  ~CountingToneDevice() override { waitUntilClosed(); }

  std::unique_ptr<platform::ToneSession> open(const platform::StopSignal&) override {
    std::lock_guard lock(mutex_);
    ++opened_;
    ++open_;
    return std::make_unique<Session>(*this);
  }

  int opened() const {
    std::lock_guard lock(mutex_);
    return opened_;
  }
  long waits() const {
    std::lock_guard lock(mutex_);
    return waits_;
  }
  // Waits (in real time, bounded) until no session is open.
  bool waitUntilClosed() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return open_ == 0; });
  }
  // Waits (in real time, bounded) until the sessions made n silent waits in all.
  bool waitForWaits(long n) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return waits_ >= n; });
  }

 private:
  class Session : public platform::ToneSession {
   public:
    explicit Session(CountingToneDevice& device) : device_(device) {}
    ~Session() override { device_.count(device_.open_, -1); }
    void beep(int, int) override {}
    void sleep(int) override { device_.count(device_.waits_, 1); }

   private:
    CountingToneDevice& device_;
  };

  template <typename Count>
  void count(Count& counter, int by) {
    std::lock_guard lock(mutex_);
    counter += by;
    changed_.notify_all();
  }

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  int opened_ = 0;
  int open_ = 0;
  long waits_ = 0;
};

}  // namespace zelmo::testing
