#pragma once
// The program's texts are Windows-1251; the Linux display and file system speak UTF-8.

#include <string>
#include <string_view>

namespace zelmo::posix {

std::string cp1251ToUtf8(std::string_view text);
// Characters without a Windows-1251 form are dropped.
std::string utf8ToCp1251(std::string_view text);

}  // namespace zelmo::posix
