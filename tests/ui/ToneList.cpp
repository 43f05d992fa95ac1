// zelmo-tones <capture file> <rate>
//
// Lists the tones in a raw capture of 16-bit little-endian mono samples, one line per
// tone: "<frequency Hz> <length ms> <start ms>", each to a tenth, the start counted from
// the first sample of the capture; then a last line "total <length ms>" for the whole
// capture.
//
// A tone is a stretch of sounding samples between silent ones. The player writes true
// silence (zero samples) between tones and the amplitude of each tone ramps from zero over
// a few milliseconds at its edges, so a stretch runs from the first non-zero sample to the
// last: the ramps belong to the tone and its length is not shortened by a level threshold.
// The frequency counts rising zero crossings, which is exact for a square wave.
// Exit 0 when the file could be read (also when it holds no tone), 1 otherwise.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

struct Stretch {
  int64_t start;
  int64_t length;
};

std::vector<int16_t> readSamples(const char* path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = bool(in);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<int16_t> samples(bytes.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = int16_t(bytes[2 * i] | bytes[2 * i + 1] << 8);
  }
  return samples;
}

std::vector<Stretch> soundingStretches(const std::vector<int16_t>& samples) {
  std::vector<Stretch> stretches;
  const int64_t count = int64_t(samples.size());
  for (int64_t i = 0; i < count;) {
    if (samples[i] == 0) {
      ++i;
      continue;
    }
    const int64_t start = i;
    while (i < count && samples[i] != 0) ++i;
    stretches.push_back({start, i - start});
  }
  return stretches;
}

// Rising zero crossings inside the stretch: whole periods between the first and the last.
double frequencyOf(const std::vector<int16_t>& samples, const Stretch& s, unsigned rate) {
  int64_t first = -1;
  int64_t last = -1;
  int64_t crossings = 0;
  for (int64_t i = s.start + 1; i < s.start + s.length; ++i) {
    if (samples[i - 1] < 0 && samples[i] >= 0) {
      if (first < 0) first = i;
      last = i;
      ++crossings;
    }
  }
  if (crossings < 2) return 0;
  return double(crossings - 1) * rate / double(last - first);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <capture file> <rate>\n", argv[0]);
    return 1;
  }
  const long rate = std::atol(argv[2]);
  if (rate <= 0) {
    std::fprintf(stderr, "bad rate: %s\n", argv[2]);
    return 1;
  }
  bool ok = false;
  const std::vector<int16_t> samples = readSamples(argv[1], ok);
  if (!ok) {
    std::perror(argv[1]);
    return 1;
  }
  for (const Stretch& s : soundingStretches(samples)) {
    std::printf("%.1f %.1f %.1f\n", frequencyOf(samples, s, unsigned(rate)),
                double(s.length) * 1000.0 / double(rate), double(s.start) * 1000.0 / double(rate));
  }
  std::printf("total %.1f\n", double(samples.size()) * 1000.0 / double(rate));
  return 0;
}
