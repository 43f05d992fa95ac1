#pragma once
// Timers on the window thread: the second timers share one system timer of a hidden
// message window, whose ticks the message loop (and a message box's loop) dispatches,
// re-armed from the local time at every wake.

#include <functional>

#include "platform/SecondBeat.h"
#include "platform/Services.h"
#include "platform/win32/WinApi.h"

namespace zelmo::win32 {

// The wake of all second timers: one system timer of the message window, left repeating
// every second while its wakes come on time, set anew for the next boundary otherwise. The
// system rounds a timer up to its own tick (about 16 ms unless a program asked for a finer
// one), so the wake may come that much after the boundary; it never drifts, being set anew
// whenever it comes late.
class Win32SecondWake final : public platform::SecondWake {
 public:
  using ReadClock = std::function<platform::ClockReading()>;
  static constexpr UINT_PTR kTimerId = 1;
  static constexpr int64_t kPastBoundaryMs = 2;
  // How long after its boundary a wake may come and still leave the timer repeating.
  static constexpr int64_t kLatestKeptMs = 5;

  Win32SecondWake(HWND window, ReadClock readClock);

  // GetLocalTime, and the tick count the system's timers wait on.
  static platform::ClockReading systemClock();

 private:
  platform::ClockReading read() const override { return readClock_(); }
  void arm(int64_t ms) override;
  void disarm() override;

  HWND window_;
  ReadClock readClock_;
  UINT period_ = 0;  // what the system timer repeats at; 0 while it is killed
};

class Win32Timers final : public platform::Timers {
 public:
  // The clocks are given only by tests that step the wall clock.
  explicit Win32Timers(Win32SecondWake::ReadClock readClock = &Win32SecondWake::systemClock);
  ~Win32Timers() override;
  Win32Timers(const Win32Timers&) = delete;
  Win32Timers& operator=(const Win32Timers&) = delete;

  std::unique_ptr<platform::Timer> createSecondTimer(platform::FirstTick first,
                                                     std::function<void()> onTick) override;

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_;
  Win32SecondWake secondWake_;
};

}  // namespace zelmo::win32
