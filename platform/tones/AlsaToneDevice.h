#pragma once
// Tones through an ALSA PCM ("default" reaches PipeWire and PulseAudio through their ALSA
// plugins): a square wave at 48 kHz, mono, 16 bits, written in periods of about 10 ms
// into a buffer of about 30 ms, so that a stop is heard inside one period. Tones and
// silent waits are both written as samples, so a melody keeps the device's own clock.

#include <memory>
#include <string>

#include "platform/Tones.h"

namespace zelmo::tones {

class AlsaToneDevice : public platform::ToneDevice {
 public:
  static constexpr unsigned kRate = 48000;
  static constexpr unsigned kPeriodFrames = kRate / 100;  // 10 ms
  static constexpr unsigned kBufferFrames = 3 * kPeriodFrames;

  // The tones that the stream makes: 20 Hz up to half its rate (24 kHz); others are
  // silent waits of their length.
  static bool canSound(int hz, unsigned rate) { return hz >= 20 && hz <= int(rate / 2); }

  explicit AlsaToneDevice(std::string pcmName = "default") : pcmName_(std::move(pcmName)) {}

  // A session on an open stream, or nullptr when the PCM cannot be opened or set up. May
  // block as long as the PCM's plugins do: for the player thread only.
  std::unique_ptr<platform::ToneSession> tryOpen(const platform::StopSignal& stop) const;
  // Returns at once: the session opens the stream as tryOpen does at its first tone,
  // and waits in silence without one.
  std::unique_ptr<platform::ToneSession> open(const platform::StopSignal& stop) override;

 private:
  std::string pcmName_;
};

}  // namespace zelmo::tones
