#include "components/platform/win32/SystemToneDevice.h"

#include "components/platform/win32/BeepToneDevice.h"
#include "components/platform/win32/WaveOutToneDevice.h"

namespace zelmo::win32 {

namespace {

class SystemToneDevice : public platform::ToneDevice {
 public:
  std::unique_ptr<platform::ToneSession> open(const platform::StopSignal& stop) override {
    if (auto session = WaveOutToneDevice().tryOpen(stop)) return session;
    return BeepToneDevice().open(stop);
  }
};

}  // namespace

std::unique_ptr<platform::ToneDevice> makeSystemToneDevice() {
  return std::make_unique<SystemToneDevice>();
}

}  // namespace zelmo::win32
