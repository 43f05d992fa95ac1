#pragma once
// Tone output for the melody player. A session is made when playback starts and is then
// used and released on the player thread; its waits end at once when the stop signal is
// raised. None here may make the window thread wait on a device: a device that hangs
// holds only the player thread of its own session.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace zelmo::platform {

class StopSignal {
 public:
  void raise() {
    std::lock_guard lock(mutex_);
    raised_ = true;
    changed_.notify_all();
    if (wakeUp_) wakeUp_();
  }
  bool isRaised() const {
    std::lock_guard lock(mutex_);
    return raised_;
  }
  // Waits up to ms milliseconds; true when the signal was raised.
  bool waitFor(int ms) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(ms < 0 ? 0 : ms),
                             [&] { return raised_; });
  }
  // A session that waits on its device (a poll on a sound stream) rather than on that
  // signal gives it the means to wake that wait: called at the raise, on the raising
  // thread, and at once when the signal is raised already, so it must only signal and
  // return. An empty function takes it back.
  void setWakeUp(std::function<void()> wakeUp) const {
    std::lock_guard lock(mutex_);
    wakeUp_ = std::move(wakeUp);
    if (raised_ && wakeUp_) wakeUp_();
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  mutable std::function<void()> wakeUp_;
  bool raised_ = false;
};

class ToneSession {
 public:
  virtual ~ToneSession() = default;
  // Sounds hz for ms milliseconds; returns when the tone has ended or the stop is raised.
  // A frequency the device cannot make is a silent wait of the same length.
  virtual void beep(int hz, int ms) = 0;
  // A silent wait, ended early by the stop signal.
  virtual void sleep(int ms) = 0;
};

class ToneDevice {
 public:
  virtual ~ToneDevice() = default;
  // Called on the window thread when playback starts, and returns at once: whatever may
  // block (opening and setting up the device) is left to the session, which does it on
  // the player thread before its first tone. Never fails: without a device the session
  // waits in silence. The session may outlive the device and keeps what it needs; the
  // stop signal outlives the session.
  virtual std::unique_ptr<ToneSession> open(const StopSignal& stop) = 0;
};

}  // namespace zelmo::platform
