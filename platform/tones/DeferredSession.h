#pragma once
// A session that reaches its device only when it is first used, on the player thread:
// opening a sound stream can block (a sound server that does not answer, a stream whose
// file is a pipe that nobody reads), and that must hold the player thread alone, never the
// window thread that starts playback. The devices are tried in order; when none opens, or
// the stop came first, the session waits in silence, and tells so through silent (on the
// player thread) when none opened.

#include <functional>
#include <memory>
#include <vector>

#include "platform/Tones.h"

namespace zelmo::tones {

// Opens one device on the player thread; nullptr when it is not there. It holds copies of
// what it needs, never the device object, which may be gone by then.
using DeviceOpener =
    std::function<std::unique_ptr<platform::ToneSession>(const platform::StopSignal&)>;

std::unique_ptr<platform::ToneSession> deferredSession(const platform::StopSignal& stop,
                                                       std::vector<DeviceOpener> devices,
                                                       std::function<void()> silent = {});

}  // namespace zelmo::tones
