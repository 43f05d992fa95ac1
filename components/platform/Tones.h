#pragma once
// Tone output for the melody player. A session is opened when playback starts and
// closed when it stops; its waits end at once when the stop signal is raised.

#include <condition_variable>
#include <memory>
#include <mutex>

namespace zelmo::platform {

class StopSignal {
 public:
  void raise() {
    std::lock_guard lock(mutex_);
    raised_ = true;
    changed_.notify_all();
  }
  void clear() {
    std::lock_guard lock(mutex_);
    raised_ = false;
  }
  bool isRaised() const {
    std::lock_guard lock(mutex_);
    return raised_;
  }
  // Waits up to ms milliseconds; true when the signal was raised.
  bool waitFor(int ms) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::milliseconds(ms < 0 ? 0 : ms),
                             [this] { return raised_; });
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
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
  // Called on the player thread; never fails: without a device the session waits in silence.
  virtual std::unique_ptr<ToneSession> open(const StopSignal& stop) = 0;
};

}  // namespace zelmo::platform
