#pragma once
// The tone device of a Linux desktop: the ALSA "default" PCM (PipeWire and PulseAudio
// through their ALSA plugins), else the PC speaker, else silent waits of the same length.

#include <memory>

#include "components/platform/Tones.h"

namespace zelmo::tones {

std::unique_ptr<platform::ToneDevice> makeSystemToneDevice();

}  // namespace zelmo::tones
