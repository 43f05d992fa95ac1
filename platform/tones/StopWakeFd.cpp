#include "platform/tones/StopWakeFd.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace zelmo::tones {

StopWakeFd::StopWakeFd(const platform::StopSignal& stop)
    : stop_(stop), fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  if (fd_ < 0) return;
  // Runs on the raising thread (the window thread): one write that never blocks.
  stop_.setWakeUp([fd = fd_] {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(fd, &one, sizeof one);
  });
}

StopWakeFd::~StopWakeFd() {
  if (fd_ < 0) return;
  stop_.setWakeUp({});
  ::close(fd_);
}

void StopWakeFd::drain() const {
  if (fd_ < 0) return;
  uint64_t count = 0;
  [[maybe_unused]] const ssize_t got = ::read(fd_, &count, sizeof count);
}

}  // namespace zelmo::tones
