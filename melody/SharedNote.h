#pragma once
// The current note, handed from one playing of the melody to the next. A playing that
// was stopped while its device held it may still be working out an item when a new one
// starts; the lock and the stop checked under it keep the note's history one line: every
// item of the stopped playing, then those of the new one, never two at once.

#include <mutex>
#include <optional>

#include "melody/CurrentNote.h"
#include "platform/Tones.h"

namespace zelmo {

class SharedNote {
 public:
  // The item's tone, or none once the playing has been stopped.
  std::optional<Tone> toneOf(const MelodyItem& item, const platform::StopSignal& stop) {
    std::lock_guard lock(mutex_);
    if (stop.isRaised()) return std::nullopt;
    return note_.toneOf(item);
  }

 private:
  std::mutex mutex_;
  CurrentNote note_;
};

}  // namespace zelmo
