#pragma once
// Tones through the desktop's sound server on the PulseAudio protocol, which PulseAudio
// and PipeWire (through pipewire-pulse) both serve, so that the alarm reaches the sound
// server where ALSA's plugin for it is not installed. The same square waves as on ALSA,
// 48 kHz, mono, 16 bits. The server holds about 200 ms and asks for 50 ms at a time, so that
// the player wakes a few times a second; a stop throws away what the server holds, so that
// it is heard at once all the same.
// The stream is named for the program and has no media role: the sound server remembers its
// volume under the program's id, apart from the desktop's event sounds, whose volume a user
// may turn down without silencing the alarm.
//
// Every wait (the connection, the stream, room in the buffer, the drain) is a poll of the
// session's own main loop that the stop wakes: a server that does not answer holds the
// player thread only until the stop, and the connection is given up after a bound.

#include <memory>

#include "platform/Tones.h"

namespace zelmo::tones {

class PulseToneDevice : public platform::ToneDevice {
 public:
  static constexpr unsigned kRate = 48000;
  static constexpr unsigned kBufferMs = 200;
  static constexpr unsigned kRequestMs = 50;
  // A server that takes longer than this to accept the stream is treated as absent.
  static constexpr int kConnectMs = 1500;

  // A session on a ready stream, or nullptr when no server is there (at once: no server
  // is started for it), it refuses the stream, it does not answer in kConnectMs, or the
  // stop came first. For the player thread only.
  static std::unique_ptr<platform::ToneSession> tryOpen(const platform::StopSignal& stop);
  // Returns at once: the session connects as tryOpen does at its first tone.
  std::unique_ptr<platform::ToneSession> open(const platform::StopSignal& stop) override;
};

}  // namespace zelmo::tones
