#pragma once
// The wake-up alarm of Windows: a waitable timer held by the running program, set for the
// alarm moment with resume, so that the system leaves sleep to ring; while the alarm rings
// the system and the display are kept on. Wake timers must be allowed in the power plan;
// where they are not, the timer simply never wakes the computer.

#include "platform/WakeAlarm.h"

namespace zelmo::win32 {

class Win32WakeAlarm final : public platform::WakeAlarm {
 public:
  Win32WakeAlarm();
  // Cancels the timer and lets the system sleep again.
  ~Win32WakeAlarm() override;
  Win32WakeAlarm(const Win32WakeAlarm&) = delete;
  Win32WakeAlarm& operator=(const Win32WakeAlarm&) = delete;

  void arm(const LocalTime& moment) override;
  void ringing() override;
  void disarm() override;

  // The waitable timer, for a test that waits on it; null when none could be made.
  void* timerHandle() const { return timer_; }

 private:
  void* timer_;  // HANDLE
  bool keptAwake_ = false;
};

}  // namespace zelmo::win32
