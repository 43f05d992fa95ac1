// The system device takes the ALSA "default" PCM when it opens, and otherwise still gives
// a session that keeps time and stops.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/tones/AlsaToneDevice.h"
#include "platform/tones/SystemToneDevice.h"
#include "tests/tones/AlsaChild.h"
#include "tests/tones/WavCapture.h"

namespace zelmo::tones::testing {
namespace {

using platform::StopSignal;

TEST(SystemToneDevice, PlaysThroughTheDefaultPcm) {
  ScratchDir dir;
  const std::string wavPath = dir.path("capture.wav");
  const int code = runWithAlsaConfig(dir, captureConfig(wavPath), [] {
    StopSignal stop;
    auto session = makeSystemToneDevice()->open(stop);
    if (!session) return 1;
    session->beep(440, 100);
    return 0;
  });
  ASSERT_EQ(code, 0);
  const auto wav = readWav(wavPath);
  ASSERT_TRUE(wav.has_value());
  const auto runs = soundingStretches(wav->samples);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_NEAR(frequencyOf(wav->samples, 0, int64_t(wav->samples.size()), wav->rate), 440.0, 1.0);
}

TEST(SystemToneDevice, WithoutASoundCardNeverBlocksNorFails) {
  ScratchDir dir;
  const int code = runWithAlsaConfig(dir, missingCardConfig(), [] {
    auto device = makeSystemToneDevice();
    for (int round = 0; round < 2; ++round) {
      StopSignal stop;  // each playback has its own
      auto session = device->open(stop);
      if (!session) return 1;
      session->beep(440, 20);
      session->sleep(20);
      session->beep(0, 10);
      stop.raise();
      session->beep(440, 600000);
      session->sleep(600000);
    }
    return 0;
  });
  EXPECT_EQ(code, 0);
}

// Opening the stream can block for ever (here the file plugin opens a FIFO that nobody
// reads): the caller, the window thread, is never held by it, as the session opens the
// stream only at its first tone, on the player thread.
TEST(SystemToneDevice, OpenNeverTouchesTheDevice) {
  ScratchDir dir;
  const std::string fifo = dir.path("unread.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int code = runWithAlsaConfig(dir, captureConfig(fifo), [] {
    StopSignal stop;
    auto system = makeSystemToneDevice()->open(stop);
    auto alsa = AlsaToneDevice().open(stop);
    return system && alsa ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace zelmo::tones::testing
