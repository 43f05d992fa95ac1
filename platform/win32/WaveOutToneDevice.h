#pragma once
// Tones through the system's wave output: the same square wave as on Linux, at 48 kHz, mono,
// 16 bits, in buffers of 10 ms of which a few are queued, one stream per playback. A stop
// resets the device, which returns every queued buffer at once, so the sound ends inside
// one buffer. Tones and silent waits are both written as samples, so a melody keeps the
// device's own clock.

#include <memory>

#include "platform/Tones.h"

namespace zelmo::win32 {

class WaveOutToneDevice : public platform::ToneDevice {
 public:
  static constexpr unsigned kRate = 48000;
  static constexpr unsigned kBufferFrames = kRate / 100;  // 10 ms
  static constexpr int kBuffers = 4;

  // The tones that the stream makes: 20 Hz up to half its rate; others are silent waits.
  static bool canSound(int hz) { return hz >= 20 && hz <= int(kRate / 2); }

  // A session on an open stream, or nullptr when no wave device opens. It may block.
  std::unique_ptr<platform::ToneSession> tryOpen(const platform::StopSignal& stop) const;
  // Returns at once: the session opens the stream as tryOpen does at its first tone, on the
  // player thread, and waits in silence where none opens.
  std::unique_ptr<platform::ToneSession> open(const platform::StopSignal& stop) override;
};

}  // namespace zelmo::win32
