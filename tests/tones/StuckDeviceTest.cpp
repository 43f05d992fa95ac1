// A device that never comes back holds one player thread, and the descriptors that ALSA
// itself holds inside the call that never returns, however often the alarm rings: each
// ringing after the first passes the stuck device by and ends with its stop. Two such
// devices, through ALSA's file plugin and its null device: a FIFO that nobody opens for
// reading, so that opening the stream never ends (the null device's /dev/null is open by
// then; the FIFO's own number is taken as well, but not listed while its open waits), and
// a FIFO whose reader stopped reading, so that a write never ends (the null device's
// /dev/null and the FIFO are open).

#include <dirent.h>
#include <fcntl.h>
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

// Exit 0 when threads and descriptors stayed within one more than before (the opening
// that never ends holds ALSA's /dev/null); otherwise 10 + the extra threads (up to 49), or
// 50 + the extra descriptors (up to 99).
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

// Waits a moment for the stopped players to end, as they do by themselves.
void letStoppedPlayersEnd(int threadsBefore) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (threads() > threadsBefore + 1 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Ten ringings, each long enough for the stuck device to be passed by and the melody to go
// on in silence. Exits with the descriptors added by the first ringing in the tens and
// those added by all ten in the units (each 0 to 9).
int ringTenTimes(const char* readerOf) {
  // A reader that holds the FIFO open and never reads: the stream opens, and its pipe,
  // shrunk to one page, is full inside the first ringing.
  if (readerOf != nullptr) {
    const int reader = ::open(readerOf, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (reader < 0 || ::fcntl(reader, F_SETPIPE_SZ, 4096) < 0) return 100;
  }
  auto device = makeSystemToneDevice();
  MelodyPlayer player(*device);
  player.addMelody("A,300,P,100");
  player.prepare(0);
  const int threadsBefore = threads();
  const int descriptorsBefore = descriptors();
  int afterFirst = 0;
  for (int ring = 0; ring < 10; ++ring) {
    player.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    player.stop();
    letStoppedPlayersEnd(threadsBefore);
    if (ring == 0) afterFirst = descriptors() - descriptorsBefore;
  }
  const int afterTen = descriptors() - descriptorsBefore;
  return std::clamp(afterFirst, 0, 9) * 10 + std::clamp(afterTen, 0, 9);
}

struct StuckCase {
  const char* name;
  bool readerStopsReading;
  int heldByAlsa;  // the descriptors open inside the call that never returns
};

void PrintTo(const StuckCase& stuck, std::ostream* out) {
  *out << stuck.name;
}

class TenRingings : public ::testing::TestWithParam<StuckCase> {};

TEST_P(TenRingings, CostOnlyWhatTheStuckCallHolds) {
  const StuckCase& stuck = GetParam();
  ScratchDir dir;
  const std::string fifo = dir.path("stuck.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int code = runWithAlsaConfig(dir, captureConfig(fifo), [&] {
    return ringTenTimes(stuck.readerStopsReading ? fifo.c_str() : nullptr);
  });
  ASSERT_GE(code, 0);
  ASSERT_LT(code, 100) << "the reader could not open the FIFO";
  const int afterFirst = code / 10;
  const int afterTen = code % 10;
  EXPECT_EQ(afterFirst, stuck.heldByAlsa) << "the first ringing, left stuck in the device";
  EXPECT_EQ(afterTen, afterFirst) << "the nine ringings that passed the stuck device by";
}

INSTANTIATE_TEST_SUITE_P(StuckDevice, TenRingings,
                         ::testing::Values(StuckCase{"OpeningNeverEnds", false, 1},
                                           StuckCase{"ReaderStopsReading", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelmo::tones::testing
