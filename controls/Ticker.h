#pragma once
// A timer of the window thread that ticks when a second of the wall clock begins, so that
// what it shows changes with the second. A tick that comes while the handling of the one
// before it has not finished (it waits in a modal message box, whose loop goes on
// delivering ticks) is dropped, not queued: the handler never runs inside itself.

#include <functional>
#include <memory>

#include "platform/Services.h"

namespace zelmo::controls {

class Ticker {
 public:
  // Created stopped.
  Ticker(platform::Timers& timers, platform::FirstTick first, std::function<void()> onTick)
      : onTick_(std::move(onTick)), timer_(timers.createSecondTimer(first, [&] { tick(); })) {}

  // Starting a running ticker changes nothing: the next tick is not moved.
  void start() { timer_->start(); }
  void stop() { timer_->stop(); }

 private:
  void tick() {
    if (handling_) return;
    handling_ = true;
    onTick_();
    handling_ = false;
  }

  std::function<void()> onTick_;
  bool handling_ = false;
  std::unique_ptr<platform::Timer> timer_;
};

}  // namespace zelmo::controls
