#pragma once
// Whether a long tone ends when the stop is raised: the tone plays on a thread of its own,
// as on the player thread, and the stop comes while it sounds.

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/Tones.h"

namespace zelmo::tones::testing {

// True when beep() returned only after the stop was raised (and did return).
inline bool stopEndsALongTone(platform::ToneSession& session, platform::StopSignal& stop) {
  std::atomic<bool> raised{false};
  bool returnedAfterRaise = false;
  std::thread player([&] {
    session.beep(440, 600000);
    returnedAfterRaise = raised;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  raised = true;
  stop.raise();
  player.join();
  return returnedAfterRaise;
}

}  // namespace zelmo::tones::testing
