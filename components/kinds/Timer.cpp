/*
 * Forwards platform timer callbacks to Tick; the callback refers to this object, which must stay
 * in place while the timer can fire.
 */
#include "components/kinds/Timer.h"

namespace zelmo::kinds {

Timer::Timer(platform::Timers& timers, int intervalMs, Starts starts)
    : timer_(timers.createTimer(intervalMs, [&] { onTick(); })) {
  if (starts == Starts::Running) timer_->start();
}

Timer::Timer(platform::Timers& timers, platform::FirstTick first, Starts starts)
    : timer_(timers.createSecondTimer(first, [&] { onTick(); })) {
  if (starts == Starts::Running) timer_->start();
}

void Timer::onTick() {
  if (handling_) return;
  // Set before firing, since a receiver may run a nested loop that calls back in here.
  handling_ = true;
  Tick.fire();
  handling_ = false;
}

}  // namespace zelmo::kinds
