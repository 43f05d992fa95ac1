#pragma once
// The program directory: the program file's full path up to and including its last
// separator. Windows paths use the backslash, POSIX paths the slash; both are accepted.

#include <string>

namespace zelmo {

inline std::string programDirectory(const std::string& programPath) {
  const size_t separator = programPath.find_last_of("\\/");
  if (separator == std::string::npos) return {};
  return programPath.substr(0, separator + 1);
}

}  // namespace zelmo
