#pragma once
// Letter case by the rules of the Windows-1251 code page: Latin a-z, Cyrillic а-я and ё,
// and the other lower-case letters of the page that have an upper-case form there.

#include <string>
#include <string_view>

namespace zelmo {

char upperCp1251(char c);
// Names that ignore letter case as the system's private-profile functions do: two texts
// are equal when their upper-case forms are.
bool equalIgnoringCp1251Case(std::string_view a, std::string_view b);
// The text with its first character upper-cased; the others stay as written.
std::string withCapitalFirst(std::string text);

}  // namespace zelmo
