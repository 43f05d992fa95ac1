/*
 * Finds a note name in a fixed table and scales its frequency at octave 0 by a power of two,
 * giving whole hertz.
 */
#include "melody/NoteFrequency.h"

#include <array>
#include <cmath>

#include "core/NumberText.h"

namespace zelmo {

namespace {

struct NoteRow {
  std::string_view name;
  double hz;  // at octave 0
};

// A row's index is the note number that noteNamed() returns and noteFrequency() looks up, so both
// depend on this order.
constexpr std::array<NoteRow, 13> kNotes{{
    {"C", 261.63},
    {"Cp", 277.18},
    {"D", 293.67},
    {"Dp", 311.13},
    {"E", 329.63},
    {"F", 349.22},
    {"Fp", 369.99},
    {"G", 391.99},
    {"Gp", 415.30},
    {"A", 440.00},
    {"Ap", 466.16},
    {"B", 493.88},
    {"H", 466.6},
}};

// Whole exponents are repeated multiplication, so that small powers stay exact; others go
// through the exponential and the logarithm.
double powerOfTwo(double exponent) {
  // The bound keeps the loop short and the cast to int in range; exponent -1 gives 1 / 2 = 0.5, so
  // "A" becomes 220 Hz.
  if (exponent == std::trunc(exponent) && std::fabs(exponent) <= 4096) {
    double result = 1.0;
    for (int i = 0; i < static_cast<int>(std::fabs(exponent)); ++i) result *= 2.0;
    return exponent < 0 ? 1.0 / result : result;
  }
  if (exponent == std::trunc(exponent)) return std::pow(2.0, exponent);
  return std::exp(exponent * std::log(2.0));
}

}  // namespace

std::optional<int> noteNamed(std::string_view name) {
  for (size_t k = 0; k < kNotes.size(); ++k)
    if (kNotes[k].name == name) return static_cast<int>(k);
  return std::nullopt;
}

int noteFrequency(std::optional<int> note, double octave) {
  const double hz = note ? kNotes[static_cast<size_t>(*note)].hz : 0.0;
  const double tone = hz * powerOfTwo(octave);
  // Catches overflow and also NaN, which arises when a missing note's 0 Hz meets an infinite
  // power.
  if (!std::isfinite(tone)) return 0;
  return roundHalfEven(tone);
}

}  // namespace zelmo
