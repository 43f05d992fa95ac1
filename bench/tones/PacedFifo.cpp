#include "bench/tones/PacedFifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>

namespace zelmo::tones::bench {

PacedFifo::PacedFifo(std::string path, long long bytesPerSecond)
    : path_(std::move(path)), bytesPerSecond_(bytesPerSecond) {
  ::unlink(path_.c_str());
  if (::mkfifo(path_.c_str(), 0600) != 0) return;
  // Open for reading and writing: it never reads as ended between two writers, and the
  // pipe exists to be shrunk before the first writer opens it.
  fd_ = ::open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) return;
  if (::fcntl(fd_, F_SETPIPE_SZ, 4096) < 0) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  reader_ = std::thread([&] { consume(); });
}

PacedFifo::~PacedFifo() {
  done_ = true;
  if (reader_.joinable()) reader_.join();
  if (fd_ >= 0) ::close(fd_);
  ::unlink(path_.c_str());
}

// Every millisecond, on an absolute schedule, takes what is due by then.
void PacedFifo::consume() {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  long long consumed = 0;
  timespec tick{};
  ::clock_gettime(CLOCK_MONOTONIC, &tick);
  char chunk[4096];
  while (!done_) {
    tick.tv_nsec += 1000000;
    if (tick.tv_nsec >= 1000000000) {
      tick.tv_nsec -= 1000000000;
      ++tick.tv_sec;
    }
    ::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &tick, nullptr);
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start);
    const long long due = elapsed.count() * bytesPerSecond_ / 1000000000;
    if (paused_) {
      consumed = due;
      continue;
    }
    const long long wanted = std::min<long long>(due - consumed, sizeof chunk);
    if (wanted <= 0) continue;
    long long got = std::max<ssize_t>(::read(fd_, chunk, size_t(wanted)), 0);
    if (got < wanted) {
      // Reading the end of a page frees it and wakes the writer, which refills the pipe at
      // once: give it that moment before counting the bytes as an underrun.
      const timespec moment{0, 200000};
      ::nanosleep(&moment, nullptr);
      got += std::max<ssize_t>(::read(fd_, chunk, size_t(wanted - got)), 0);
    }
    consumed = got == wanted ? consumed + got : due;
  }
}

}  // namespace zelmo::tones::bench
