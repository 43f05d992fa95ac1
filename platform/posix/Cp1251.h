#pragma once
// The program's texts are Windows-1251; the Linux display and file system speak UTF-8.

#include <string>
#include <string_view>

namespace zelmo::posix {

std::string cp1251ToUtf8(std::string_view text);
// Characters without a Windows-1251 form are dropped.
std::string utf8ToCp1251(std::string_view text);
// The length of the well-formed UTF-8 character that starts the text (1 for ASCII), or 0 when
// the text starts with no character: a stray, overlong or surrogate sequence, or none.
size_t utf8CharacterLength(std::string_view text);
bool isUtf8(std::string_view text);

}  // namespace zelmo::posix
