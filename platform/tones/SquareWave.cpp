#include "platform/tones/SquareWave.h"

#include <algorithm>

namespace zelmo::tones {

SquareWave::SquareWave(int hz, int64_t frames, unsigned rate)
    : hz_(hz < 0 ? 0 : hz),
      frames_(frames < 0 ? 0 : frames),
      rate_(rate == 0 ? 1 : rate),
      fade_(std::min<int64_t>(int64_t{rate} * kFadeMs / 1000, frames_ / 2)) {}

size_t SquareWave::render(int16_t* out, size_t count) {
  size_t written = 0;
  while (written < count && position_ < frames_) {
    out[written++] = sampleAt(position_++);
  }
  return written;
}

// The level is worked out from the frame number alone (half periods counted in whole
// numbers), so the frequency is exact over the whole tone and none drifts.
int16_t SquareWave::sampleAt(int64_t n) const {
  if (hz_ == 0 || fade_ == 0) return 0;
  const bool high = (2 * n * hz_ / rate_) % 2 == 0;
  const int64_t ramp = std::min({fade_, n, frames_ - 1 - n});
  const int64_t level = kAmplitude * ramp / fade_;
  return static_cast<int16_t>(high ? level : -level);
}

}  // namespace zelmo::tones
