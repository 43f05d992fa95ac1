#include "platform/tones/ToneClock.h"

namespace zelmo::tones {

bool ToneClock::wait(const platform::StopSignal& stop, int ms) {
  auto now = Clock::now();
  if (!end_ || *end_ + kRestartAfter < now) end_ = now;
  *end_ += std::chrono::milliseconds(ms < 0 ? 0 : ms);
  while (now < *end_) {
    // Rounded up, so that a wake-up is never early and the loop does not spin.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*end_ - now);
    if (stop.waitFor(static_cast<int>(left.count()))) {
      end_.reset();
      return true;
    }
    now = Clock::now();
  }
  if (stop.isRaised()) {
    end_.reset();
    return true;
  }
  return false;
}

}  // namespace zelmo::tones
