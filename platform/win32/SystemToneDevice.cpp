#include "platform/win32/SystemToneDevice.h"

#include "platform/tones/DeferredSession.h"
#include "platform/win32/BeepToneDevice.h"
#include "platform/win32/WaveOutToneDevice.h"

namespace zelmo::win32 {

namespace {

// Looked for by the session on the player thread, as opening a wave device may block.
class SystemToneDevice : public platform::ToneDevice {
 public:
  std::unique_ptr<platform::ToneSession> open(const platform::StopSignal& stop) override {
    return tones::deferredSession(
        stop, {[](const platform::StopSignal& stop) { return WaveOutToneDevice().tryOpen(stop); },
               [](const platform::StopSignal& stop) { return BeepToneDevice().open(stop); }});
  }
};

}  // namespace

std::unique_ptr<platform::ToneDevice> makeSystemToneDevice() {
  return std::make_unique<SystemToneDevice>();
}

}  // namespace zelmo::win32
