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

#include <cstdio>
#include <cstdlib>

#include "tests/tones/WavCapture.h"

using namespace zelmo::tones::testing;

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
  const auto read = readRawSamples(argv[1]);
  if (!read) {
    std::perror(argv[1]);
    return 1;
  }
  const std::vector<int16_t>& samples = *read;
  for (const Stretch& s : soundingStretches(samples)) {
    std::printf("%.1f %.1f %.1f\n",
                frequencyOf(samples, s.start, s.start + s.length, unsigned(rate)),
                double(s.length) * 1000.0 / double(rate), double(s.start) * 1000.0 / double(rate));
  }
  std::printf("total %.1f\n", double(samples.size()) * 1000.0 / double(rate));
  return 0;
}
