// The ALSA tone device played into ALSA's file plugin and read back from the WAV file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>
#include <vector>

#include "platform/tones/AlsaToneDevice.h"
#include "platform/tones/SquareWave.h"
#include "tests/tones/AlsaChild.h"
#include "tests/tones/WavCapture.h"

namespace zelmo::tones::testing {
namespace {

using platform::StopSignal;
using platform::ToneSession;

constexpr unsigned kRate = AlsaToneDevice::kRate;
constexpr int64_t kPeriod = AlsaToneDevice::kPeriodFrames;
// The length of one fade in frames; at 48000 Hz each millisecond is 48 frames.
constexpr int64_t kFade = kRate * SquareWave::kFadeMs / 1000;

// Negative lengths count as no frames, as the melody expects of them. The product is taken in 64
// bits: at 48000 Hz, 25 ms give 1200 frames, while ten minutes would overflow 32 bits before the
// division.
int64_t framesOf(int ms) {
  return ms < 0 ? 0 : int64_t{ms} * kRate / 1000;
}

struct Item {
  bool isBeep;
  int hz;
  int ms;
  // A beep that fails this test may still take up time: the 0 Hz beep of 80 ms is expected as 80
  // ms of silence, not as nothing.
  bool sounds() const { return isBeep && ms > 0 && AlsaToneDevice::canSound(hz, kRate); }
};

// Tones, silent waits, the edges of the frequency range and the lengths that give
// none, in one melody, so that every item also shows where the next one starts.
const std::vector<Item> kMelody = {
    {true, 262, 200}, {false, 0, 100},   {true, 440, 150},  {true, 523, 120},
    {true, 0, 80},    {true, 330, 25},   {true, -5, 40},    {true, 100000, 40},
    {true, 440, -20}, {false, 0, -10},   {true, 880, 105},  {true, 19, 30},
    {true, 20, 200},  {true, 24000, 20}, {true, 24001, 30}, {false, 0, 50},
};

void play(ToneSession& session, const std::vector<Item>& items) {
  for (const auto& item : items) {
    if (item.isBeep) {
      session.beep(item.hz, item.ms);
    } else {
      session.sleep(item.ms);
    }
  }
}

class AlsaCapture : public ::testing::Test {
 protected:
  // Plays body's items into a WAV file in a child process and reads the file back.
  Wav capture(const std::function<void(ToneSession&, StopSignal&)>& body) {
    const std::string wavPath = dir_.path("capture.wav");
    const int code = runWithAlsaConfig(dir_, captureConfig(wavPath), [&] {
      // Declared before the session, so that the stop outlives the session that was opened with
      // it.
      StopSignal stop;
      auto session = AlsaToneDevice().tryOpen(stop);
      if (!session) return 1;
      body(*session, stop);
      // Returning destroys the session while still inside the body. The child then leaves through
      // _exit, which runs no destructors of its own, so the device has to be closed here.
      return 0;
    });
    EXPECT_EQ(code, 0) << "the file plugin could not be opened";
    auto wav = readWav(wavPath);
    EXPECT_TRUE(wav.has_value());
    // On a failure the test goes on with an empty Wav, so the checks after it must not index
    // samples before they have checked the size.
    return wav.value_or(Wav{});
  }

  ScratchDir dir_;
};

TEST_F(AlsaCapture, StreamIsMono16BitAt48kHz) {
  const Wav wav = capture([](ToneSession& session, StopSignal&) { session.beep(440, 20); });
  EXPECT_EQ(wav.rate, 48000u);
  EXPECT_EQ(wav.channels, 1u);
  EXPECT_EQ(wav.bits, 16u);
  EXPECT_EQ(int64_t(wav.samples.size()), framesOf(20));
}

TEST_F(AlsaCapture, MelodyKeepsItsFrequenciesLengthsAndSilences) {
  const Wav wav = capture([](ToneSession& session, StopSignal&) { play(session, kMelody); });

  std::vector<Stretch> expected;
  int64_t at = 0;
  for (const auto& item : kMelody) {
    // A tone's first and last samples are the silent ends of its fades.
    if (item.sounds()) expected.push_back({at + 1, framesOf(item.ms) - 2});
    // Silent items move the position too, so a wrong length shifts every later start. At 48000 Hz
    // the first tone is expected at 1 for 9598 frames; after its 9600 frames and 4800 of silence,
    // the second is expected at 14401 for 7198.
    at += framesOf(item.ms);
  }
  EXPECT_NEAR(double(wav.samples.size()), double(at), kPeriod) << "total length with silences";

  const auto runs = soundingStretches(wav.samples);
  // Stops the test on a mismatch, since the loop below indexes both lists with one counter. The
  // 440 and 523 Hz tones follow each other directly, so only the silent ends of their fades keep
  // them two stretches.
  ASSERT_EQ(runs.size(), expected.size());
  // Counts sounding items only, which keeps it in step with both lists while the loop walks the
  // whole melody.
  size_t tone = 0;
  for (const auto& item : kMelody) {
    if (!item.sounds()) continue;
    SCOPED_TRACE(::testing::Message() << item.hz << " Hz, " << item.ms << " ms");
    const Stretch& run = runs[tone];
    EXPECT_NEAR(double(run.start), double(expected[tone].start), kPeriod);
    EXPECT_NEAR(double(run.length), double(expected[tone].length), kPeriod);
    // The fades are cut off at both ends, so the frequency is measured over the full-level part.
    const double hz =
        frequencyOf(wav.samples, run.start + kFade, run.start + run.length - kFade, wav.rate);
    EXPECT_NEAR(hz, item.hz, 1.0);
    ++tone;
  }
}

TEST_F(AlsaCapture, ToneFadesInAndOut) {
  const int64_t frames = framesOf(100);
  const Wav wav = capture([](ToneSession& session, StopSignal&) { session.beep(440, 100); });
  ASSERT_EQ(int64_t(wav.samples.size()), frames);
  // A square wave swings between plus and minus its amplitude, so the absolute value gives the
  // envelope without the wave itself.
  const auto level = [&](int64_t i) { return std::abs(int(wav.samples[i])); };

  EXPECT_EQ(level(0), 0);
  EXPECT_EQ(level(frames - 1), 0);
  for (int64_t i = 1; i < kFade; ++i) {
    // The envelope may not rise above a straight ramp: halfway through the fade the limit is half
    // the amplitude, plus 1 for rounding. The falling edge is held to the same ramp, counted back
    // from the last sample.
    EXPECT_LE(level(i), SquareWave::kAmplitude * i / kFade + 1) << "rising edge at " << i;
    EXPECT_LE(level(frames - 1 - i), SquareWave::kAmplitude * i / kFade + 1)
        << "falling edge at " << i;
  }
  EXPECT_LT(level(kFade / 10), SquareWave::kAmplitude / 8);
  for (int64_t i = kFade; i < frames - kFade; ++i) {
    ASSERT_EQ(level(i), SquareWave::kAmplitude) << "full level at " << i;
  }
}

TEST_F(AlsaCapture, RaisedStopWritesNoneMore) {
  const Wav wav = capture([](ToneSession& session, StopSignal& stop) {
    // Raised before the first item, so neither of the two minutes asked for may leave a sample.
    // The file must still read as a WAV, since capture() checks that.
    stop.raise();
    session.beep(440, 60000);
    session.sleep(60000);
  });
  EXPECT_TRUE(wav.samples.empty());
}

TEST_F(AlsaCapture, MissingCardGivesNoSessionAndOpenWaitsInSilence) {
  const int code = runWithAlsaConfig(dir_, missingCardConfig(), [] {
    StopSignal stop;
    AlsaToneDevice device;
    if (device.tryOpen(stop) != nullptr) return 1;
    auto session = device.open(stop);
    if (!session) return 2;
    // With the stop not yet raised, this silent beep has to end by itself after its 10 ms; the two
    // long waits below can only end early through the stop.
    session->beep(440, 10);
    stop.raise();
    session->beep(440, 600000);
    session->sleep(600000);
    return 0;
  });
  EXPECT_EQ(code, 0);
}

TEST_F(AlsaCapture, FailedDeviceGoesOnWithSilentWaitsThatStop) {
  enum Result { Stopped = 0, NoSession = 1, EndedBeforeStop = 2 };
  const int code = runWithAlsaConfig(dir_, failingDeviceConfig(), [] {
    StopSignal stop;
    auto session = AlsaToneDevice().tryOpen(stop);
    if (!session) return int(NoSession);
    std::atomic<bool> beepReturned{false};
    std::thread player([&] {
      session->beep(440, 600000);
      beepReturned = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Read before the stop is raised, since afterwards a returned beep would prove nothing. True
    // here means the failing device cut the ten-minute tone short instead of waiting it out in
    // silence.
    const bool endedBeforeStop = beepReturned;
    stop.raise();
    // The session is used from one thread at a time: the player must be done before this thread
    // calls sleep.
    player.join();
    session->sleep(600000);
    return int(endedBeforeStop ? EndedBeforeStop : Stopped);
  });
  EXPECT_EQ(code, int(Stopped));
}

// The stream runs into a FIFO whose reader stops reading once 200 ms of the tone are in,
// so the player is held inside a 10 s tone when the stop is raised.
class AlsaStopCapture : public ::testing::Test {
 protected:
  enum Result { Stopped = 0, NoSession = 1, NoFifo = 2, EndedBeforeStop = 3 };

  int playAndStop() {
    const std::string fifo = dir_.path("stream.wav");
    return runWithAlsaConfig(dir_, captureConfig(fifo), [&] {
      // The FIFO has to exist before the device is opened, so that the file plugin writes into it
      // rather than creating a plain file of that name.
      if (::mkfifo(fifo.c_str(), 0600) != 0) return int(NoFifo);
      // Held open for reading and writing, so that it never reads as ended.
      const int fd = ::open(fifo.c_str(), O_RDWR | O_CLOEXEC);
      if (fd < 0) return int(NoFifo);
      ::fcntl(fd, F_SETPIPE_SZ, 4096);
      StopSignal stop;
      auto session = AlsaToneDevice().tryOpen(stop);
      if (!session) return int(NoSession);

      std::atomic<bool> beepReturned{false};
      std::thread player([&] {
        session->beep(440, 10000);
        beepReturned = true;
      });
      // Two bytes for each mono 16-bit sample after the 44 bytes of WAV header: at 48000 Hz, 44 +
      // 2 * 9600 = 19244 bytes.
      readAtLeast(fd, 44 + 2 * framesOf(200));
      const bool endedBeforeStop = beepReturned;
      // The player may be blocked writing into the full FIFO, where it cannot notice the stop.
      // Reading therefore goes on until the beep returns; joining at once could wait forever.
      stop.raise();
      while (!beepReturned) readSome(fd, 10);
      player.join();
      // Closing may still write into the FIFO, so it is read meanwhile.
      std::atomic<bool> closed{false};
      std::thread reader([&] {
        while (!closed) readSome(fd, 10);
        // Takes what was still in the pipe when the session closed; a zero timeout makes an empty
        // pipe end the loop.
        while (readSome(fd, 0) > 0) {
        }
      });
      session.reset();
      closed = true;
      // From here no other thread touches captured_, so it can be written out.
      reader.join();
      ::close(fd);
      // The samples were gathered in the child's memory, which the parent cannot see, so they go
      // back through a file.
      std::ofstream(dir_.path("capture.wav"), std::ios::binary)
          .write(captured_.data(), std::streamsize(captured_.size()));
      return int(endedBeforeStop ? EndedBeforeStop : Stopped);
    });
  }

  void readAtLeast(int fd, int64_t bytes) {
    while (int64_t(captured_.size()) < bytes) readSome(fd, -1);
  }
  ssize_t readSome(int fd, int timeoutMs) {
    pollfd ready{fd, POLLIN, 0};
    // A timeout and a failed poll both come back as 0, which callers take as nothing read.
    if (::poll(&ready, 1, timeoutMs) <= 0) return 0;
    char chunk[4096];
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n > 0) captured_.insert(captured_.end(), chunk, chunk + n);
    return n;
  }

  ScratchDir dir_;
  std::vector<char> captured_;
};

TEST_F(AlsaStopCapture, StopEndsALongToneInsideAFewPeriods) {
  ASSERT_EQ(playAndStop(), int(Stopped));
  const auto wav = readWav(dir_.path("capture.wav"));
  ASSERT_TRUE(wav.has_value());
  const auto runs = soundingStretches(wav->samples);
  ASSERT_EQ(runs.size(), 1u);
  // What was written after the stop: at most the pipe, the buffer and a period or two.
  EXPECT_GE(runs[0].length, framesOf(200) - 1);
  // At 48000 Hz this is 19200 frames, against the 480000 of the whole 10 s tone.
  EXPECT_LT(runs[0].length, framesOf(400));
  EXPECT_NEAR(frequencyOf(wav->samples, kFade, runs[0].start + runs[0].length, wav->rate), 440.0,
              1.0);
}

}  // namespace
}  // namespace zelmo::tones::testing
