#pragma once
// The samples of one tone: a square wave, the timbre of a PC speaker, whose amplitude
// ramps up and down over a few milliseconds at its edges, since a square wave jumping
// from silence to full level clicks. A wave of 0 Hz is silence of the same length.

#include <cstddef>
#include <cstdint>

namespace zelmo::tones {

class SquareWave {
 public:
  static constexpr int16_t kAmplitude = 8192;  // a quarter of full scale
  static constexpr int kFadeMs = 3;

  // frames: the length of the tone in frames of a mono stream of the given rate.
  SquareWave(int hz, int64_t frames, unsigned rate);

  // Writes the next samples, at most count; returns how many were written.
  size_t render(int16_t* out, size_t count);
  int64_t remaining() const { return frames_ - position_; }
  bool done() const { return position_ >= frames_; }

 private:
  int16_t sampleAt(int64_t n) const;

  int64_t hz_;
  int64_t frames_;
  int64_t rate_;
  int64_t fade_;
  int64_t position_ = 0;
};

}  // namespace zelmo::tones
