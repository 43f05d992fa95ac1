#include "components/platform/tones/SystemToneDevice.h"

#include "components/platform/tones/AlsaToneDevice.h"
#include "components/platform/tones/DeferredSession.h"
#include "components/platform/tones/PcSpeakerToneDevice.h"

namespace zelmo::tones {

namespace {

// Looked for anew at every start of playback, so that a sound server started, or a
// speaker made writable, after the program itself is used from the next melody on; looked
// for by the session on the player thread, as the search itself may block.
class SystemToneDevice : public platform::ToneDevice {
 public:
  std::unique_ptr<platform::ToneSession> open(const platform::StopSignal& stop) override {
    return deferredSession(
        stop, {[](const platform::StopSignal& stop) { return AlsaToneDevice().tryOpen(stop); },
               [](const platform::StopSignal& stop) {
                 return PcSpeakerToneDevice(PcSpeakerToneDevice::find()).tryOpen(stop);
               }});
  }
};

}  // namespace

std::unique_ptr<platform::ToneDevice> makeSystemToneDevice() {
  return std::make_unique<SystemToneDevice>();
}

}  // namespace zelmo::tones
