#pragma once
// A descriptor that turns readable when the stop signal is raised, so that a poll on a
// device wakes for the stop as well as for the device.

#include "platform/Tones.h"

namespace zelmo::tones {

class StopWakeFd {
 public:
  explicit StopWakeFd(const platform::StopSignal& stop);
  // The wake-up is taken back from the signal before the descriptor is closed.
  ~StopWakeFd();
  StopWakeFd(const StopWakeFd&) = delete;
  StopWakeFd& operator=(const StopWakeFd&) = delete;

  // -1 when none could be had: a waiter then looks at the signal every few milliseconds.
  int fd() const { return fd_; }
  // The longest poll to make with it: for ever, or a few milliseconds without a descriptor.
  int pollTimeoutMs() const { return fd_ < 0 ? 5 : -1; }
  // Empties it after a wake-up: a stop may be cleared and raised again.
  void drain() const;

 private:
  const platform::StopSignal& stop_;
  int fd_;
};

}  // namespace zelmo::tones
