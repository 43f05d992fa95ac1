// The samples of a tone and the frame counts of consecutive items.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <vector>

#include "platform/tones/FrameClock.h"
#include "platform/tones/SquareWave.h"
#include "tests/tones/WavCapture.h"

namespace zelmo::tones::testing {
namespace {

// Takes the wave by value, so the rendering uses up a copy and the caller's wave keeps its
// position. The chunk must be above zero, as an empty buffer would bring the loop no nearer to its
// end.
std::vector<int16_t> renderAll(SquareWave wave, size_t chunk) {
  std::vector<int16_t> samples;
  std::vector<int16_t> buffer(chunk);
  while (!wave.done()) {
    const size_t n = wave.render(buffer.data(), buffer.size());
    // Only the first n samples are new; after a short last chunk the rest of the buffer still
    // holds older ones.
    samples.insert(samples.end(), buffer.begin(), buffer.begin() + n);
  }
  return samples;
}

struct WaveCase {
  int hz;
  int64_t frames;
  unsigned rate;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WaveCase.
void PrintTo(const WaveCase& wave, std::ostream* out) {
  *out << wave.hz << " Hz, " << wave.frames << " frames at " << wave.rate;
}

class SquareWaveCases : public ::testing::TestWithParam<WaveCase> {};

TEST_P(SquareWaveCases, HasItsLengthAndExactFrequencyWhateverTheChunks) {
  const auto [hz, frames, rate] = GetParam();
  const auto whole = renderAll(SquareWave(hz, frames, rate), size_t(frames));
  ASSERT_EQ(int64_t(whole.size()), frames);
  // The ramps are left out of the measurement: a sample faded to 0 after a negative one would
  // count as a rising crossing in frequencyOf.
  const int64_t fade = rate * SquareWave::kFadeMs / 1000;
  EXPECT_NEAR(frequencyOf(whole, fade, frames - fade, rate), hz, 0.05);
  // The position in the wave and in its ramps must carry over from one render call to the next.
  // Chunks of 7 also leave a short last one at 48000: 480 frames are 68 chunks and 4 samples.
  for (size_t chunk : {1u, 7u, 480u}) {
    EXPECT_EQ(renderAll(SquareWave(hz, frames, rate), chunk), whole) << "chunks of " << chunk;
  }
}

// 467 Hz has a period of about 102.8 frames, so rounding it to whole frames would miss the
// tolerance. 24000 Hz has two frames a period, the fewest that can alternate.
INSTANTIATE_TEST_SUITE_P(Tones, SquareWaveCases,
                         ::testing::Values(WaveCase{262, 48000, 48000}, WaveCase{467, 24000, 48000},
                                           WaveCase{4186, 4800, 48000}, WaveCase{20, 9600, 48000},
                                           WaveCase{24000, 480, 48000},
                                           WaveCase{440, 44100, 44100}),
                         [](const auto& info) {
                           // Test names must be unique and may hold only letters, digits and
                           // underscores, as in 262Hz_48000frames_48000.
                           return std::to_string(info.param.hz) + "Hz_" +
                                  std::to_string(info.param.frames) + "frames_" +
                                  std::to_string(info.param.rate);
                         });

TEST(SquareWave, RampsUpAndDownAtItsEdges) {
  const int64_t frames = 4800;
  const int64_t fade = 48000 * SquareWave::kFadeMs / 1000;
  const auto samples = renderAll(SquareWave(440, frames, 48000), 480);
  for (int64_t i = 0; i < fade; ++i) {
    // The division rounds down and gives 0 for i = 0, so the first and the last sample are both
    // silent.
    const int expected = SquareWave::kAmplitude * int(i) / int(fade);
    EXPECT_EQ(std::abs(samples[i]), expected) << "rising edge at " << i;
    EXPECT_EQ(std::abs(samples[frames - 1 - i]), expected) << "falling edge at " << i;
  }
  for (int64_t i = fade; i < frames - fade; ++i) {
    ASSERT_EQ(std::abs(samples[i]), SquareWave::kAmplitude) << "full level at " << i;
  }
}

TEST(SquareWave, ShortToneStillStartsAndEndsSilent) {
  // With two frames, the first and the last are the whole tone, so all of it is silent.
  for (int64_t frames : {2, 3, 50, 287}) {
    const auto samples = renderAll(SquareWave(440, frames, 48000), 480);
    ASSERT_EQ(int64_t(samples.size()), frames);
    EXPECT_EQ(samples.front(), 0) << frames << " frames";
    EXPECT_EQ(samples.back(), 0) << frames << " frames";
  }
}

TEST(SquareWave, ZeroHertzIsSilenceAndAZeroLengthGivesNone) {
  const auto silence = renderAll(SquareWave(0, 960, 48000), 480);
  EXPECT_EQ(silence, std::vector<int16_t>(960, 0));
  EXPECT_TRUE(SquareWave(440, 0, 48000).done());
  // A negative length is done from the start, like zero.
  EXPECT_TRUE(SquareWave(440, -100, 48000).done());
}

TEST(FrameClock, ItemsAddUpToTheirTotalLength) {
  FrameClock at48k(48000);
  EXPECT_EQ(at48k.framesFor(50), 2400);
  EXPECT_EQ(at48k.framesFor(-20), 0);
  EXPECT_EQ(at48k.framesFor(0), 0);

  // 1 ms is 44.1 frames: the fractions are carried, not lost.
  FrameClock at44k(44100);
  int64_t total = 0;
  // 1000 items of 44.1 frames make 44100; dropping each fraction would give 44000.
  for (int i = 0; i < 1000; ++i) total += at44k.framesFor(1);
  EXPECT_EQ(total, 44100);
  // 50 ms are exactly 2205 frames, so these 20 items add 44100 only if the carry left no remainder
  // behind.
  for (int i = 0; i < 20; ++i) total += at44k.framesFor(50);
  EXPECT_EQ(total, 2 * 44100);
}

}  // namespace
}  // namespace zelmo::tones::testing
