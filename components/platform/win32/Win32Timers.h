#pragma once
// Periodic timers on the window thread: the system's timers of one hidden message window,
// whose ticks the message loop (and a message box's loop) dispatches.

#include <functional>
#include <map>

#include "components/platform/Services.h"
#include "components/platform/win32/WinApi.h"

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

class Win32Timers final : public platform::Timers {
 public:
  Win32Timers();
  ~Win32Timers() override;
  Win32Timers(const Win32Timers&) = delete;
  Win32Timers& operator=(const Win32Timers&) = delete;

  std::unique_ptr<platform::Timer> createTimer(int intervalMs,
                                               std::function<void()> onTick) override;

  HWND window() const { return window_; }
  void forget(UINT_PTR id) { timers_.erase(id); }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_;
  UINT_PTR nextId_ = 1;
  std::map<UINT_PTR, Win32Timer*> timers_;
};

}  // namespace zelmo::win32
