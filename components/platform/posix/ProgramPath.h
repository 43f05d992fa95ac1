#pragma once

#include <string>

namespace zelmo::posix {

// The full path of the running program file, as the scheme's text of a path (PathText.h).
std::string programPath();

}  // namespace zelmo::posix
