/*
 * Turns notes and rests alike into waits on one ToneClock, so they follow each other in step and a
 * raised stop ends the current one. The session keeps a reference to the stop signal, which must
 * outlive it.
 */
#include "platform/tones/SilentToneDevice.h"

#include "platform/tones/ToneClock.h"

namespace zelmo::tones {

namespace {

class SilentToneSession : public platform::ToneSession {
 public:
  explicit SilentToneSession(const platform::StopSignal& stop) : stop_(stop) {}

  void beep(int, int ms) override { clock_.wait(stop_, ms); }
  void sleep(int ms) override { clock_.wait(stop_, ms); }

 private:
  const platform::StopSignal& stop_;
  ToneClock clock_;
};

}  // namespace

std::unique_ptr<platform::ToneSession> SilentToneDevice::open(const platform::StopSignal& stop) {
  return std::make_unique<SilentToneSession>(stop);
}

}  // namespace zelmo::tones
