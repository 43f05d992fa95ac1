#pragma once
// Names that ignore the letter case of A to Z only: settings variables and program file
// names. Every other byte, Cyrillic letters included, is compared as it is.

#include <string_view>

namespace zelmo {

constexpr char lowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

}  // namespace zelmo
