#pragma once
// Tones through Beep, where no wave device opens. A Beep cannot be cut short, so long notes
// are sounded in short pieces with a look at the stop between them; each piece is timed
// here too, as Beep returns at once on some systems. A Beep that fails turns the rest of the
// session into silent waits of the same lengths.

#include <memory>

#include "platform/Tones.h"

namespace zelmo::win32 {

class BeepToneDevice : public platform::ToneDevice {
 public:
  static constexpr int kPieceMs = 100;
  // The tones that Beep makes: 37 to 32767 Hz; others are silent waits.
  static bool canSound(int hz) { return hz >= 37 && hz <= 32767; }

  std::unique_ptr<platform::ToneSession> open(const platform::StopSignal& stop) override;
};

}  // namespace zelmo::win32
