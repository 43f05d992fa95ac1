// A device that takes samples as fast as they come (ALSA's null device) is held to the
// clock: a tone does not end before its time, less the pacing lead, so that ringing into
// it does not spin the player. Only a lower bound is checked, which load cannot break.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/tones/AlsaToneDevice.h"
#include "platform/tones/Pacer.h"
#include "tests/tones/AlsaChild.h"

namespace zelmo::tones::testing {
namespace {

using platform::StopSignal;
using Clock = std::chrono::steady_clock;

constexpr int kToneMs = 600;

// Exit 0 when the tones took their time, 1 when they ran ahead, 2 without a session.
int playIntoTheNullDevice() {
  StopSignal stop;
  auto session = AlsaToneDevice().tryOpen(stop);
  if (!session) return 2;
  const auto start = Clock::now();
  session->beep(440, kToneMs / 2);
  session->sleep(kToneMs / 2);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
  return took.count() >= kToneMs - Pacer::kLeadMs - 10 ? 0 : 1;
}

TEST(Pacing, TonesIntoADeviceThatNeverBlocksTakeTheirTime) {
  ScratchDir dir;
  EXPECT_EQ(runWithAlsaConfig(dir, "pcm.!default { type null }\n", playIntoTheNullDevice), 0);
}

// The pacing wait ends with the stop, as every wait of a session does.
int stopInsideThePacingWait() {
  StopSignal stop;
  auto session = AlsaToneDevice().tryOpen(stop);
  if (!session) return 2;
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    stop.raise();
  });
  session->beep(440, 600000);
  stopper.join();
  return 0;
}

TEST(Pacing, TheStopEndsAPacedTone) {
  ScratchDir dir;
  EXPECT_EQ(runWithAlsaConfig(dir, "pcm.!default { type null }\n", stopInsideThePacingWait), 0);
}

}  // namespace
}  // namespace zelmo::tones::testing
