#pragma once
// The tone device of Windows: the wave output, else Beep (which falls silent by itself where
// it fails), looked for anew at every start of playback, on the player thread.

#include <memory>

#include "platform/Tones.h"

namespace zelmo::win32 {

std::unique_ptr<platform::ToneDevice> makeSystemToneDevice();

}  // namespace zelmo::win32
