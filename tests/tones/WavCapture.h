#pragma once
// Reads what ALSA's file plugin captured and finds the tones in it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zelmo::tones::testing {

struct Wav {
  unsigned rate = 0;
  unsigned channels = 0;
  unsigned bits = 0;
  std::vector<int16_t> samples;
};

// A stream captured into a FIFO has no length in its header: its data runs to the end.
std::optional<Wav> readWav(const std::string& path);
// Raw 16-bit little-endian samples, as the file plugin writes them in its "raw" format.
std::optional<std::vector<int16_t>> readRawSamples(const std::string& path);

// A stretch of sound: the samples between two silent (zero) ones.
struct Stretch {
  int64_t start;
  int64_t length;
};
std::vector<Stretch> soundingStretches(const std::vector<int16_t>& samples);

// The frequency of a square wave from its rising zero crossings inside [from, to).
double frequencyOf(const std::vector<int16_t>& samples, int64_t from, int64_t to, unsigned rate);

}  // namespace zelmo::tones::testing
