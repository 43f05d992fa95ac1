#pragma once
// Keeps a stream that takes samples faster than they play (ALSA's null device, a file)
// near real time: after each write the writer waits while the samples handed over run
// ahead of the clock by more than a lead, so that ringing into such a device costs what
// it costs on a sound card. A device that makes the writer wait keeps time itself and is
// never held back: each of its waits starts the count afresh.

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/Tones.h"

namespace zelmo::tones {

class Pacer {
 public:
  static constexpr int kLeadMs = 100;

  explicit Pacer(unsigned rate) : rate_(rate == 0 ? 1 : rate) {}

  // frames were just handed to the device; waits, ended early by the stop, while they run
  // ahead of the clock by more than kLeadMs.
  void wrote(int64_t frames, const platform::StopSignal& stop);
  // The device made the writer wait, or the stream starts anew.
  void restart() { since_.reset(); }

 private:
  using Clock = std::chrono::steady_clock;

  int64_t rate_;
  std::optional<Clock::time_point> since_;
  int64_t frames_ = 0;
};

}  // namespace zelmo::tones
