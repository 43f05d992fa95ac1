#pragma once
// A periodic timer on the window thread. A tick that comes while the handling of the one
// before it has not finished (it waits in a modal message box, whose loop goes on
// delivering ticks) is dropped, not queued: the handler never runs inside itself.

#include <functional>
#include <memory>

#include "components/platform/Services.h"

namespace zelmo::controls {

class Ticker {
 public:
  // Created stopped.
  Ticker(platform::Timers& timers, int intervalMs, std::function<void()> onTick)
      : onTick_(std::move(onTick)), timer_(timers.createTimer(intervalMs, [&] { tick(); })) {}

  // Starting a running ticker keeps its period: the next tick is not moved.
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
