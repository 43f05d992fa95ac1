#pragma once
// Turns item lengths in milliseconds into frames of the stream so that the frames of
// consecutive items add up to their total length: the part of a frame that one item
// leaves over is carried into the next, and a melody never drifts from the clock.

#include <cstdint>

namespace zelmo::tones {

class FrameClock {
 public:
  explicit FrameClock(unsigned rate) : rate_(rate) {}

  // A negative length counts as 0.
  int64_t framesFor(int ms) {
    const int64_t scaled = carry_ + int64_t{ms < 0 ? 0 : ms} * rate_;
    carry_ = scaled % 1000;
    return scaled / 1000;
  }
  unsigned rate() const { return rate_; }

 private:
  int64_t rate_;
  int64_t carry_ = 0;
};

}  // namespace zelmo::tones
