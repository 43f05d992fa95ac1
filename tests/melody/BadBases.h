#pragma once
// Melody bases for the bad-input tests and the benchmarks.

#include <string>

namespace zelmo::badbases {

struct Large {
  std::string text;
  size_t melodies;
  std::string lastName;
};

// About 50 MB of melody lines of a few hundred notes each.
inline Large fiftyMegabytes() {
  std::string notes;
  for (int i = 0; i < 60; ++i) notes += "C,100,D,100,E,100,F,100,G,100,";
  Large base;
  base.text.reserve(51u << 20);
  size_t n = 0;
  while (base.text.size() < 50u * 1000 * 1000) {
    base.lastName = "Мелодия " + std::to_string(++n);
    base.text += std::to_string(n) + " мелодия " + std::to_string(n) + "=" + notes + "\r\n";
  }
  base.melodies = n;
  return base;
}

// Every byte value in turn, over and over: CR ends lines, blanks and "=" come by.
constexpr size_t kBinaryCycles = 4096;
inline std::string binary() {
  std::string bytes;
  for (size_t cycle = 0; cycle < kBinaryCycles; ++cycle)
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

inline std::string millionCommas() {
  return "1 запятые=" + std::string(1000000, ',') + "\r\n";
}

constexpr size_t kLongName = 100000;
inline std::string longName() {
  std::string name(kLongName, 'я');
  return "1 " + name + "=C,100\r\n";
}

}  // namespace zelmo::badbases
