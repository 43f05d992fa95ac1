#pragma once
// The tone device of a Linux desktop: the desktop's sound server (PulseAudio, or PipeWire
// through pipewire-pulse), else the ALSA "default" PCM, else the PC speaker, else silent
// waits of the same length. Each device serves one session at a time: a session that a
// device holds for ever holds only its own thread, and the rings after it go on to the
// next device.

#include <functional>
#include <memory>
#include <string>

#include "platform/Tones.h"

namespace zelmo::tones {

// silent: told, on the player thread, each time a ringing finds no device that sounds.
std::unique_ptr<platform::ToneDevice> makeSystemToneDevice(std::function<void()> silent = {});

// The one line on the standard error output, the first time in the run that no device
// sounds.
void reportSilenceOnce();

}  // namespace zelmo::tones
