#include "components/kinds/THITimer.h"

namespace zelmo {

THITimer::THITimer(platform::Timers& timers, int intervalMs, Starts starts)
    : timer_(timers.createTimer(intervalMs, [this] { onTick(); })) {
  if (starts == Starts::Running) timer_->start();
}

void THITimer::onTick() {
  if (handling_) return;
  handling_ = true;
  Tick.fire();
  handling_ = false;
}

}  // namespace zelmo
