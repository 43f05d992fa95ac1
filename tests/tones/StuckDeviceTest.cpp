// A device that never comes back (ALSA's file plugin opening a FIFO that nobody reads, so
// that opening the stream never ends) holds one player thread, however often the alarm
// rings: each ringing after the first passes the stuck device by and ends with its stop.

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "melody/MelodyPlayer.h"
#include "platform/tones/SystemToneDevice.h"
#include "tests/tones/AlsaChild.h"

namespace zelmo::tones::testing {
namespace {

int entriesOf(const char* dir) {
  int count = 0;
  if (DIR* d = ::opendir(dir)) {
    while (const dirent* entry = ::readdir(d)) count += entry->d_name[0] != '.';
    ::closedir(d);
  }
  return count - 1;  // the directory stream itself, for /proc/self/fd
}
int threads() {
  return entriesOf("/proc/self/task") + 1;
}
int descriptors() {
  return entriesOf("/proc/self/fd");
}

// Exit 0 when threads and descriptors stayed within one more than before; otherwise 10 +
// the extra threads (up to 49), or 50 + the extra descriptors (up to 99).
int ringAgainstTheStuckDevice() {
  auto device = makeSystemToneDevice();
  MelodyPlayer player(*device);
  player.addMelody("A,300,P,100");
  player.prepare(0);
  const int threadsBefore = threads();
  const int descriptorsBefore = descriptors();
  for (int ring = 0; ring < 100; ++ring) {
    player.start();
    // A few ringings long enough for the device to be given up and the melody to go on
    // in silence; the others are stopped while the ringing still waits for the device.
    const int ringMs = ring % 25 == 1 ? 400 : 5;
    std::this_thread::sleep_for(std::chrono::milliseconds(ringMs));
    player.stop();
  }
  // The stopped players end by themselves: a moment for them.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (threads() > threadsBefore + 1 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const int extraThreads = threads() - threadsBefore;
  const int extraDescriptors = descriptors() - descriptorsBefore;
  if (extraThreads > 1) return 10 + std::min(extraThreads, 39);
  if (extraDescriptors > 1) return 50 + std::min(extraDescriptors, 49);
  return 0;
}

TEST(StuckDevice, HundredRingingsHoldOneThreadAndOneDescriptorAtMost) {
  ScratchDir dir;
  const std::string fifo = dir.path("unread.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The child ends with its thread still stuck in the device; exit() does not wait for it.
  const int code = runWithAlsaConfig(dir, captureConfig(fifo), ringAgainstTheStuckDevice);
  EXPECT_EQ(code, 0) << (code > 50 ? "extra descriptors: " + std::to_string(code - 50)
                                   : "extra threads: " + std::to_string(code - 10));
}

}  // namespace
}  // namespace zelmo::tones::testing
