#pragma once
// The program's texts are Windows-1251; the W functions of the system speak UTF-16. The
// conversion names code page 1251 itself, so it does not follow the process's ANSI code
// page.

#include <string>
#include <string_view>

namespace zelmo::win32 {

std::wstring toWide(std::string_view text);
// A character without a Windows-1251 form becomes "?"; lossless tells whether none did.
std::string fromWide(std::wstring_view text, bool* lossless = nullptr);

}  // namespace zelmo::win32
