#include "components/platform/tones/SystemToneDevice.h"

#include "components/platform/tones/AlsaToneDevice.h"
#include "components/platform/tones/PcSpeakerToneDevice.h"
#include "components/platform/tones/SilentToneDevice.h"

namespace zelmo::tones {

namespace {

// Looked for anew at every start of playback, so that a sound server started, or a
// speaker made writable, after the program itself is used from the next melody on.
class SystemToneDevice : public platform::ToneDevice {
 public:
  std::unique_ptr<platform::ToneSession> open(const platform::StopSignal& stop) override {
    if (auto session = AlsaToneDevice().tryOpen(stop)) return session;
    if (auto session = PcSpeakerToneDevice(PcSpeakerToneDevice::find()).tryOpen(stop)) {
      return session;
    }
    return SilentToneDevice().open(stop);
  }
};

}  // namespace

std::unique_ptr<platform::ToneDevice> makeSystemToneDevice() {
  return std::make_unique<SystemToneDevice>();
}

}  // namespace zelmo::tones
