/*
 * Finds the speaker's event device and sounds tones on it by writing events. A beep writes its
 * frequency, waits on the clock and writes 0, while a sleep just waits. The session owns the
 * non-blocking descriptor, so a device with no room shows as EAGAIN and is waited for in a poll
 * that the stop can wake. The device object holds only the path; the descriptor is opened at the
 * session's first use.
 */
#include "platform/tones/PcSpeakerToneDevice.h"

#include <dirent.h>
#include <fcntl.h>
#include <glob.h>
#include <linux/input.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/tones/DeferredSession.h"
#include "platform/tones/StopWakeFd.h"
#include "platform/tones/ToneClock.h"

namespace zelmo::tones {

namespace {

constexpr const char* kSpeakerName = "PC Speaker";

class PcSpeakerToneSession : public platform::ToneSession {
 public:
  PcSpeakerToneSession(int fd, const platform::StopSignal& stop)
      : fd_(fd), stop_(stop), wake_(stop) {}
  ~PcSpeakerToneSession() override {
    // Must come before the close, since it writes to the same descriptor.
    sound(0);
    ::close(fd_);
  }

  void beep(int hz, int ms) override {
    if (!PcSpeakerToneDevice::canSound(hz)) return sleep(ms);
    if (ms <= 0 || stop_.isRaised()) return;
    if (sound(hz)) clock_.wait(stop_, ms);
    sound(0);
  }
  void sleep(int ms) override { clock_.wait(stop_, ms); }

 private:
  // A failed write (the device gone) only loses the sound; the timing goes on. A device
  // that takes none (it never should) is waited for until the stop, and the silence
  // that ends a tone is offered once more even then. False when the stop came first.
  bool sound(int hz) {
    input_event event{};
    event.type = EV_SND;
    event.code = SND_TONE;
    event.value = hz;
    while (::write(fd_, &event, sizeof event) < 0) {
      if (errno == EINTR) continue;
      // EAGAIN alone is worth waiting for; other errors end the attempt at once.
      if (errno != EAGAIN || !waitForRoom()) return false;
    }
    return true;
  }

  bool waitForRoom() {
    pollfd fds[] = {{fd_, POLLOUT, 0}, {wake_.fd(), POLLIN, 0}};
    while (!stop_.isRaised()) {
      if (::poll(fds, 2, wake_.pollTimeoutMs()) < 0 && errno != EINTR) return false;
      if (fds[1].revents != 0) wake_.drain();
      // Poll also reports errors and hang-ups here unasked; they count as room, so that the next
      // write meets the error itself instead of this loop polling on.
      if (fds[0].revents != 0) return true;
    }
    return false;
  }

  int fd_;
  const platform::StopSignal& stop_;
  StopWakeFd wake_;
  ToneClock clock_;
};

std::vector<std::string> globPaths(const std::string& pattern) {
  std::vector<std::string> paths;
  glob_t found{};
  // No match is an error to glob, and gives an empty list here.
  if (::glob(pattern.c_str(), 0, nullptr, &found) == 0) {
    paths.assign(found.gl_pathv, found.gl_pathv + found.gl_pathc);
  }
  ::globfree(&found);
  return paths;
}

bool namesItselfSpeaker(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // The name can be asked for through either kind of descriptor, so a device that this user may
  // only write to is still recognised.
  if (fd < 0) fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  char name[256] = {};
  // At most 255 of the 256 zeroed bytes are filled, so even a cut name ends in a zero for strcmp.
  const bool named = ::ioctl(fd, EVIOCGNAME(sizeof name - 1), name) >= 0;
  ::close(fd);
  return named && std::strcmp(name, kSpeakerName) == 0;
}

}  // namespace

std::string PcSpeakerToneDevice::find(const std::string& inputDir) {
  for (const auto& link : globPaths(inputDir + "/by-path/*pcspkr*")) {
    // access follows the link, so one whose target is gone is passed over.
    if (::access(link.c_str(), F_OK) == 0) return link;
  }
  for (const auto& event : globPaths(inputDir + "/event*")) {
    if (namesItselfSpeaker(event)) return event;
  }
  return {};
}

std::unique_ptr<platform::ToneSession> PcSpeakerToneDevice::tryOpen(
    const platform::StopSignal& stop) const {
  if (path_.empty()) return nullptr;
  // Without blocking, so that a device that does not answer cannot hold the player.
  const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  return std::make_unique<PcSpeakerToneSession>(fd, stop);
}

std::unique_ptr<platform::ToneSession> PcSpeakerToneDevice::open(const platform::StopSignal& stop) {
  // The temporary device may go as soon as tryOpen returns: the session keeps the descriptor and
  // the stop, not the path.
  return deferredSession(stop, {[path = path_](const platform::StopSignal& stop) {
                           return PcSpeakerToneDevice(path).tryOpen(stop);
                         }});
}

}  // namespace zelmo::tones
