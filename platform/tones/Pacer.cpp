#include "platform/tones/Pacer.h"

namespace zelmo::tones {

void Pacer::wrote(int64_t frames, const platform::StopSignal& stop) {
  const auto now = Clock::now();
  if (!since_) {
    since_ = now;
    frames_ = 0;
  }
  frames_ += frames;
  const auto due = *since_ + std::chrono::microseconds(frames_ * 1'000'000 / rate_);
  const auto ahead = std::chrono::duration_cast<std::chrono::milliseconds>(due - now);
  // Far behind (the player was held up): counted afresh rather than made up in a burst.
  if (ahead.count() < -kLeadMs) {
    since_.reset();
    return;
  }
  if (ahead.count() > kLeadMs) stop.waitFor(int(ahead.count() - kLeadMs));
}

}  // namespace zelmo::tones
