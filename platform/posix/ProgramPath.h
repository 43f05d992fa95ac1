#pragma once

#include <string>

namespace zelmo::posix {

// The full path of the running program file, as the program's text of a path (PathText.h).
// Where the kernel's link to it cannot be read (a folder deeper than PATH_MAX), the path the
// program was started by; empty when neither is known.
std::string programPath();

// The program file that a command word starts: a path with a slash as it is (made absolute
// while the current directory can be named), a bare name as found on the PATH. File system
// bytes; empty when none is found.
std::string programFileStartedAs(const std::string& command);

}  // namespace zelmo::posix
