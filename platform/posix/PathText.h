#pragma once
// Paths between the file system and the program. Its texts are Windows-1251, but a
// file name may hold characters that have no Windows-1251 form (日本, Ω) or bytes that are no
// UTF-8 at all. Each such byte travels inside the text as an escape that no Windows-1251
// text holds otherwise: the byte 0x98, the one byte of the page without a character, then
// the byte in two upper-case hexadecimal digits. So every path the platform hands the program
// comes back to the file system byte for byte, the program still cuts and joins paths at
// their separators, and the names it writes itself ("Speaker.txt", "zelmo.ft") are plain
// Windows-1251.

#include <string>
#include <string_view>

namespace zelmo::posix {

// A file system path as the program's text.
std::string pathText(std::string_view nativePath);
// The program's text of a path as the file system's bytes: escapes become their bytes again,
// all else is converted from Windows-1251 to UTF-8.
std::string nativePath(std::string_view text);

}  // namespace zelmo::posix
