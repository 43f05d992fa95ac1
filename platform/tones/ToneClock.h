#pragma once
// Times silent waits and PC speaker notes back to back: each item ends at the end of the
// previous one plus its own length, so the small lateness of every wake-up is made up by
// the next item instead of adding up over a melody. An item that starts well after the
// previous one ended (the player was busy, or the melody was stopped) starts afresh.

#include <chrono>
#include <optional>

#include "platform/Tones.h"

namespace zelmo::tones {

class ToneClock {
 public:
  // Waits ms milliseconds (a negative length counts as 0) after the end of the previous
  // item; true when the stop signal was raised.
  bool wait(const platform::StopSignal& stop, int ms);

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kRestartAfter{20};

  std::optional<Clock::time_point> end_;
};

}  // namespace zelmo::tones
