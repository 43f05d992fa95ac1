/*
 * Puts off the choice of a device until the first beep or sleep, which runs the openers in order
 * and keeps the first session one returns, or a silent one, for that call and the later ones.
 */
#include "platform/tones/DeferredSession.h"

#include "platform/tones/SilentToneDevice.h"

namespace zelmo::tones {

namespace {

class DeferredSession : public platform::ToneSession {
 public:
  DeferredSession(const platform::StopSignal& stop, std::vector<DeviceOpener> devices,
                  std::function<void()> silent)
      : stop_(stop), devices_(std::move(devices)), silent_(std::move(silent)) {}

  void beep(int hz, int ms) override { session().beep(hz, ms); }
  void sleep(int ms) override { session().sleep(ms); }

 private:
  platform::ToneSession& session() {
    if (session_) return *session_;
    for (const auto& open : devices_) {
      if (stop_.isRaised()) break;
      // A nullptr leaves session_ empty, so the loop goes on to the next opener.
      if ((session_ = open(stop_))) return *session_;
    }
    // A search cut short by the stop is not reported as silence, and an empty silent is skipped
    // because calling an empty std::function throws.
    if (!stop_.isRaised() && silent_) silent_();
    session_ = SilentToneDevice().open(stop_);
    return *session_;
  }

  const platform::StopSignal& stop_;
  std::vector<DeviceOpener> devices_;
  std::function<void()> silent_;
  std::unique_ptr<platform::ToneSession> session_;
};

}  // namespace

std::unique_ptr<platform::ToneSession> deferredSession(const platform::StopSignal& stop,
                                                       std::vector<DeviceOpener> devices,
                                                       std::function<void()> silent) {
  return std::make_unique<DeferredSession>(stop, std::move(devices), std::move(silent));
}

}  // namespace zelmo::tones
