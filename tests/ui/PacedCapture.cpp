// zelmo-paced-capture <fifo> <out.raw> <bytesPerSecond>
//
// Plays the part of a sound card for ALSA's file plugin: reads the FIFO the plugin writes
// into at the pace of the card (96 000 bytes per second for 48 kHz mono 16-bit) and
// appends every byte read to out.raw, until the plugin closes the FIFO when the player's
// stream ends. The plugin's null slave has no clock of its own, so without a paced reader
// the player would write sound as fast as the processor allows; with the pipe shrunk to
// one page the writer blocks as it would on a device.
//
// The FIFO must exist (that program creates none but out.raw) and that program must be
// running before the writer opens it. Exit 0 after the end of the stream, 1 on a failure.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr long kPipePage = 4096;

long long nanosecondsSince(const timespec& start) {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - start.tv_sec) * 1000000000LL + (now.tv_nsec - start.tv_nsec);
}

void advanceOneMillisecond(timespec& tick) {
  tick.tv_nsec += 1000000;
  if (tick.tv_nsec >= 1000000000) {
    tick.tv_nsec -= 1000000000;
    ++tick.tv_sec;
  }
}

bool appendAll(int out, const char* bytes, ssize_t count) {
  while (count > 0) {
    const ssize_t n = ::write(out, bytes, size_t(count));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    count -= n;
  }
  return true;
}

// Opened without blocking, so that the pipe can be shrunk before any writer comes; then a
// second, blocking open waits for the writer (it returns even when the writer has come
// and gone). The first descriptor, non-blocking, is the one read: an empty pipe with a
// writer reads EAGAIN, a pipe whose writers have all gone reads 0.
int openFifo(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    std::perror(path);
    return -1;
  }
  if (::fcntl(fd, F_SETPIPE_SZ, kPipePage) < 0) std::perror("F_SETPIPE_SZ (unpaced writer)");
  const int writerCame = ::open(path, O_RDONLY | O_CLOEXEC);
  if (writerCame < 0) {
    std::perror(path);
    ::close(fd);
    return -1;
  }
  ::close(writerCame);
  return fd;
}

// Every millisecond, on an absolute schedule, takes what the card would have played by
// then. Bytes not there when due are an underrun: the card's clock goes on, and the
// bytes are taken when they come (none the writer wrote is lost).
bool capture(int in, int out, long long bytesPerSecond) {
  timespec start{};
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  timespec tick = start;
  long long consumed = 0;
  char chunk[kPipePage];
  for (;;) {
    advanceOneMillisecond(tick);
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &tick, nullptr) == EINTR) {
    }
    const long long due = nanosecondsSince(start) * bytesPerSecond / 1000000000;
    const long long wanted = std::min<long long>(due - consumed, sizeof chunk);
    if (wanted <= 0) continue;
    const ssize_t got = ::read(in, chunk, size_t(wanted));
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EAGAIN || errno == EINTR) {
        consumed = due;
        continue;
      }
      std::perror("read");
      return false;
    }
    if (!appendAll(out, chunk, got)) {
      std::perror("write");
      return false;
    }
    consumed = got == wanted ? consumed + got : due;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <fifo> <out.raw> <bytesPerSecond>\n", argv[0]);
    return 1;
  }
  const long long bytesPerSecond = std::atoll(argv[3]);
  if (bytesPerSecond <= 0) {
    std::fprintf(stderr, "bad pace: %s\n", argv[3]);
    return 1;
  }
  const int out = ::open(argv[2], O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (out < 0) {
    std::perror(argv[2]);
    return 1;
  }
  const int in = openFifo(argv[1]);
  if (in < 0) return 1;
  const bool ended = capture(in, out, bytesPerSecond);
  ::close(in);
  return ::close(out) == 0 && ended ? 0 : 1;
}
