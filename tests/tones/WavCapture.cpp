/*
 * Turns captured files into signed 16-bit samples and measures the tones in them. The two readers
 * load a whole file into memory and return no value when it cannot be used; their samples then go
 * to soundingStretches, which splits them at silence, or to frequencyOf, which counts periods. No
 * state is kept between calls.
 */
#include "tests/tones/WavCapture.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace zelmo::tones::testing {

namespace {

uint32_t le32(const unsigned char* p) {
  // The top byte is widened first, as shifting 128 or more by 24 would overflow an int.
  return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) {
  return uint16_t(p[0] | p[1] << 8);
}

}  // namespace

std::optional<Wav> readWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return std::nullopt;
  }
  Wav wav;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const unsigned char* chunk = bytes.data() + at;
    const size_t rest = bytes.size() - at - 8;
    size_t size = le32(chunk + 4);
    // The bits field ends 16 bytes into the chunk's body, so a shorter or cut-off chunk is
    // skipped.
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16 && size <= rest) {
      wav.channels = le16(chunk + 10);
      wav.rate = le32(chunk + 12);
      wav.bits = le16(chunk + 22);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // An odd last byte is dropped by the loop below.
      if (size == 0 || size > rest) size = rest;
      for (size_t i = 0; i + 1 < size; i += 2) {
        wav.samples.push_back(int16_t(le16(chunk + 8 + i)));
      }
      return wav;
    }
    // Chunks are padded to an even length: a body of 17 bytes moves on by 8 + 17 + 1 = 26.
    at += 8 + size + size % 2;
  }
  return std::nullopt;
}

std::optional<std::vector<int16_t>> readRawSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives no value, an empty one an empty vector.
  if (!in) return std::nullopt;
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<int16_t> samples(bytes.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = int16_t(bytes[2 * i] | bytes[2 * i + 1] << 8);
  return samples;
}

std::vector<Stretch> soundingStretches(const std::vector<int16_t>& samples) {
  std::vector<Stretch> runs;
  const int64_t count = int64_t(samples.size());
  for (int64_t i = 0; i < count;) {
    // Samples 0, 5, -5, 0, 7 give the stretches {1, 2} and {4, 1}.
    if (samples[i] == 0) {
      ++i;
      continue;
    }
    const int64_t start = i;
    while (i < count && samples[i] != 0) ++i;
    runs.push_back({start, i - start});
  }
  return runs;
}

double frequencyOf(const std::vector<int16_t>& samples, int64_t from, int64_t to, unsigned rate) {
  int64_t first = -1;
  int64_t last = -1;
  int64_t crossings = 0;
  for (int64_t i = from + 1; i < to; ++i) {
    if (samples[i - 1] < 0 && samples[i] >= 0) {
      if (first < 0) first = i;
      last = i;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  // Crossings at 100, 200 and 300 enclose two periods: 2 * 48000 / 200 = 480 Hz.
  return double(crossings - 1) * rate / double(last - first);
}

}  // namespace zelmo::tones::testing
