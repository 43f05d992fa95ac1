#pragma once
// Numbers written as text and read back from it, by the rules that the user's files are read
// with: the settings file's values, the melody base's durations and octaves.

#include <cstdint>
#include <string>

namespace zelmo {

// A real in fixed notation with 15 significant digits, never in exponent form,
// trailing zeros and a trailing point dropped.
std::string realToText(double value);
// Rounds to the nearest integer, halves to the even neighbour, saturating at the int32 range.
int32_t roundHalfEven(double value);
// An optional sign, then decimal digits up to the first other character.
int32_t textToInteger(const std::string& text);
// The lenient reading: digits and the first point build the number, other characters are skipped.
double textToReal(const std::string& text);

}  // namespace zelmo
