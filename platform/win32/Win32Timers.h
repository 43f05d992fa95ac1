#pragma once
// Timers on the window thread: the system's timers of one hidden message window, whose
// ticks the message loop (and a message box's loop) dispatches. The second timers share
// one of them, re-armed from the local time at every wake.

#include <functional>
#include <map>

#include "platform/SecondBeat.h"
#include "platform/Services.h"
#include "platform/win32/WinApi.h"

namespace zelmo::win32 {

class Win32Timers;

class Win32Timer final : public platform::Timer {
 public:
  Win32Timer(Win32Timers& timers, UINT_PTR id, int intervalMs, std::function<void()> onTick);
  ~Win32Timer() override;

  // A running timer keeps its period: starting it again does not move the next tick.
  void start() override;
  void stop() override;
  bool isRunning() const override { return running_; }
  void tick();

 private:
  Win32Timers& timers_;
  UINT_PTR id_;
  UINT intervalMs_;
  std::function<void()> onTick_;
  bool running_ = false;
};

// The wake of all second timers: one system timer of the message window, set anew for the
// next boundary at every wake. The system rounds a timer up to its own tick (about 16 ms
// unless a program asked for a finer one), so the wake may come that much after the
// boundary; it never drifts, being re-aligned each time.
class Win32SecondWake final : public platform::SecondWake {
 public:
  using ReadClock = std::function<platform::ClockReading()>;
  static constexpr UINT_PTR kTimerId = 0x7fffffff;  // far from the periodic timers' ids
  static constexpr int64_t kPastBoundaryMs = 2;

  Win32SecondWake(HWND window, ReadClock readClock);

  // GetLocalTime, and the tick count the system's timers wait on.
  static platform::ClockReading systemClock();

 private:
  platform::ClockReading read() const override { return readClock_(); }
  void arm(int64_t ms) override;
  void disarm() override;

  HWND window_;
  ReadClock readClock_;
};

class Win32Timers final : public platform::Timers {
 public:
  // The clocks are given only by tests that step the wall clock.
  explicit Win32Timers(Win32SecondWake::ReadClock readClock = &Win32SecondWake::systemClock);
  ~Win32Timers() override;
  Win32Timers(const Win32Timers&) = delete;
  Win32Timers& operator=(const Win32Timers&) = delete;

  std::unique_ptr<platform::Timer> createTimer(int intervalMs,
                                               std::function<void()> onTick) override;
  std::unique_ptr<platform::Timer> createSecondTimer(platform::FirstTick first,
                                                     std::function<void()> onTick) override;

  HWND window() const { return window_; }
  void forget(UINT_PTR id) { timers_.erase(id); }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_;
  UINT_PTR nextId_ = 1;
  std::map<UINT_PTR, Win32Timer*> timers_;
  Win32SecondWake secondWake_;
};

}  // namespace zelmo::win32
