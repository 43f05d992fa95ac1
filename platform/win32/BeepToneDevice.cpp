/*
 * Plays a note as a run of Beep calls, each followed by a wait on the session's ToneClock, where a
 * raised stop is noticed.
 */
#include "platform/win32/BeepToneDevice.h"

#include <algorithm>

#include "platform/tones/ToneClock.h"
#include "platform/win32/WinApi.h"

namespace zelmo::win32 {

namespace {

class BeepToneSession : public platform::ToneSession {
 public:
  explicit BeepToneSession(const platform::StopSignal& stop) : stop_(stop) {}

  void beep(int hz, int ms) override {
    if (!working_ || !BeepToneDevice::canSound(hz)) return sleep(ms);
    // A note of 250 ms goes out as pieces of 100, 100 and 50; a length of zero or less makes no
    // piece at all.
    for (int left = std::max(0, ms); left > 0;) {
      const int piece = std::min(left, BeepToneDevice::kPieceMs);
      // Tested again for each piece, as a failure may come in the middle of a note.
      if (working_ && !Beep(static_cast<DWORD>(hz), static_cast<DWORD>(piece))) working_ = false;
      if (clock_.wait(stop_, piece)) return;
      left -= piece;
    }
  }
  void sleep(int ms) override { clock_.wait(stop_, ms); }

 private:
  const platform::StopSignal& stop_;
  tones::ToneClock clock_;
  bool working_ = true;
};

}  // namespace

std::unique_ptr<platform::ToneSession> BeepToneDevice::open(const platform::StopSignal& stop) {
  return std::make_unique<BeepToneSession>(stop);
}

}  // namespace zelmo::win32
