#include "core/Cp1251Case.h"

namespace zelmo {

namespace {

// Lower-case letters outside the two alphabets' runs, with their upper-case bytes.
struct CasePair {
  unsigned char lower;
  unsigned char upper;
};
constexpr CasePair kScatteredLetters[] = {
    {0x83, 0x81},  // ѓ Ѓ
    {0x90, 0x80},  // ђ Ђ
    {0x9A, 0x8A},  // љ Љ
    {0x9C, 0x8C},  // њ Њ
    {0x9D, 0x8D},  // ќ Ќ
    {0x9E, 0x8E},  // ћ Ћ
    {0x9F, 0x8F},  // џ Џ
    {0xA2, 0xA1},  // ў Ў
    {0xB3, 0xB2},  // і І
    {0xB4, 0xA5},  // ґ Ґ
    {0xB8, 0xA8},  // ё Ё
    {0xBA, 0xAA},  // є Є
    {0xBC, 0xA3},  // ј Ј
    {0xBE, 0xBD},  // ѕ Ѕ
    {0xBF, 0xAF},  // ї Ї
};

}  // namespace

char upperCp1251(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if ((byte >= 'a' && byte <= 'z') || byte >= 0xE0) return static_cast<char>(byte - 0x20);
  for (const CasePair& pair : kScatteredLetters)
    if (pair.lower == byte) return static_cast<char>(pair.upper);
  return c;
}

bool equalIgnoringCp1251Case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upperCp1251(a[i]) != upperCp1251(b[i])) return false;
  return true;
}

std::string withCapitalFirst(std::string text) {
  if (!text.empty()) text.front() = upperCp1251(text.front());
  return text;
}

}  // namespace zelmo
