#include "platform/tones/SystemToneDevice.h"

#include <cstdio>
#include <mutex>

#include "platform/tones/AlsaToneDevice.h"
#include "platform/tones/DeferredSession.h"
#include "platform/tones/DeviceLease.h"
#include "platform/tones/PcSpeakerToneDevice.h"
#include "platform/tones/PulseToneDevice.h"

namespace zelmo::tones {

namespace {

// Looked for anew at every start of playback, so that a sound server started, or a
// speaker made writable, after the program itself is used from the next melody on; looked
// for by the session on the player thread, as the search itself may block.
class SystemToneDevice : public platform::ToneDevice {
 public:
  explicit SystemToneDevice(std::function<void()> silent) : silent_(std::move(silent)) {}

  std::unique_ptr<platform::ToneSession> open(const platform::StopSignal& stop) override {
    return deferredSession(
        stop,
        {leased(server_, &PulseToneDevice::tryOpen),
         leased(alsa_,
                [](const platform::StopSignal& stop) { return AlsaToneDevice().tryOpen(stop); }),
         leased(speaker_,
                [](const platform::StopSignal& stop) {
                  return PcSpeakerToneDevice(PcSpeakerToneDevice::find()).tryOpen(stop);
                })},
        silent_);
  }

 private:
  std::function<void()> silent_;
  // Shared with the sessions, which may outlive the device.
  std::shared_ptr<DeviceLease> server_ = std::make_shared<DeviceLease>();
  std::shared_ptr<DeviceLease> alsa_ = std::make_shared<DeviceLease>();
  std::shared_ptr<DeviceLease> speaker_ = std::make_shared<DeviceLease>();
};

}  // namespace

std::unique_ptr<platform::ToneDevice> makeSystemToneDevice(std::function<void()> silent) {
  return std::make_unique<SystemToneDevice>(std::move(silent));
}

void reportSilenceOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    std::fputs(
        "zelmo: the alarm rings without sound: no sound server, ALSA device or PC speaker "
        "takes its tones\n",
        stderr);
  });
}

}  // namespace zelmo::tones
