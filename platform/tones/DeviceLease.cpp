/*
 * Lets one session at a time use a device by means of an atomic flag. The wrapped opener takes the
 * flag before it opens the device, and the session it returns gives the flag back when destroyed.
 */
#include "platform/tones/DeviceLease.h"

#include <chrono>

namespace zelmo::tones {

namespace {

constexpr int kLookEveryMs = 5;

// Closes the device's session before the lease is given back.
class LeasedSession : public platform::ToneSession {
 public:
  LeasedSession(std::unique_ptr<platform::ToneSession> session, std::shared_ptr<DeviceLease> lease)
      : session_(std::move(session)), lease_(std::move(lease)) {}
  ~LeasedSession() override {
    // Reset by hand because members are destroyed after the destructor's body, which would give
    // the lease back with the device still open.
    session_.reset();
    lease_->give();
  }

  void beep(int hz, int ms) override { session_->beep(hz, ms); }
  void sleep(int ms) override { session_->sleep(ms); }

 private:
  std::unique_ptr<platform::ToneSession> session_;
  std::shared_ptr<DeviceLease> lease_;
};

}  // namespace

bool DeviceLease::take(const platform::StopSignal& stop) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHandOverMs);
  for (;;) {
    // Set anew in each round: a failed exchange stores true here, and the next one would then
    // match a held lease and seem to take it.
    bool free = false;
    if (held_.compare_exchange_strong(free, true)) return true;
    if (std::chrono::steady_clock::now() >= deadline || stop.waitFor(kLookEveryMs)) return false;
  }
}

DeviceOpener leased(std::shared_ptr<DeviceLease> lease, DeviceOpener open) {
  return [lease = std::move(lease), open = std::move(open)](
             const platform::StopSignal& stop) -> std::unique_ptr<platform::ToneSession> {
    if (!lease->take(stop)) return nullptr;
    auto session = open(stop);
    if (!session) {
      // No LeasedSession exists yet to give the lease back.
      lease->give();
      return nullptr;
    }
    return std::make_unique<LeasedSession>(std::move(session), lease);
  };
}

}  // namespace zelmo::tones
