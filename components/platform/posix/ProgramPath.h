#pragma once

#include <string>

namespace zelmo::posix {

// The full path of the running program file, as Windows-1251 text.
std::string programPath();

}  // namespace zelmo::posix
