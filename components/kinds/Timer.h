#pragma once
// Periodic timer on the window thread, or one that ticks on each second of the clock. Start while
// running keeps the period; a tick that arrives while the previous one is still being handled
// (inside a modal box) is dropped.

#include <memory>

#include "components/core/Points.h"
#include "components/platform/Services.h"

namespace zelmo::kinds {

class Timer {
 public:
  enum class Starts { Stopped, Running };

  // inputs
  Input Start{[&](Value&) { timer_->start(); }};
  Input Stop{[&](Value&) { timer_->stop(); }};
  // outputs
  Output Tick;

  Timer(platform::Timers& timers, int intervalMs, Starts starts);
  // Ticks on the wall clock's second.
  Timer(platform::Timers& timers, platform::FirstTick first, Starts starts);

 private:
  void onTick();

  bool handling_ = false;
  std::unique_ptr<platform::Timer> timer_;
};

}  // namespace zelmo::kinds
