#pragma once
// One session at a time on a device. A session that a device holds for ever (a sound
// server that stopped answering, a pipe that nobody reads) keeps its lease; the sessions
// after it wait a moment for it to let go, and otherwise pass the device by and go on to
// the next one. So a stuck device holds one player thread at most, and the descriptors
// that its stuck call holds, however often the alarm rings, and the device is used again
// as soon as that session lets it go.

#include <atomic>
#include <memory>

#include "platform/tones/DeferredSession.h"

namespace zelmo::tones {

class DeviceLease {
 public:
  // How long a new session waits for the one before it to close the device.
  static constexpr int kHandOverMs = 250;

  // True when the lease is taken; false when the session before still holds it after
  // kHandOverMs, or the stop came first.
  bool take(const platform::StopSignal& stop);
  void give() { held_.store(false); }
  bool isHeld() const { return held_.load(); }

 private:
  std::atomic<bool> held_{false};
};

// The opener, for one session at a time: the lease is held from before the device is
// opened until after it is closed.
DeviceOpener leased(std::shared_ptr<DeviceLease> lease, DeviceOpener open);

}  // namespace zelmo::tones
