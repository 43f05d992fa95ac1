#include "platform/posix/ProgramPath.h"

#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/posix/PathText.h"

namespace zelmo::posix {
namespace {

// The link the kernel keeps; none when it cannot be read (a path longer than PATH_MAX).
std::string linkedProgramFile() {
  // The link's length is not known beforehand: grow the buffer until the whole path fits.
  std::string path(256, '\0');
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0) return {};
    if (static_cast<size_t>(length) < path.size()) {
      path.resize(static_cast<size_t>(length));
      return path;
    }
    path.resize(path.size() * 2);
  }
}

// The first word of the process's command line, as it was started.
std::string startedAs() {
  std::ifstream commandLine("/proc/self/cmdline", std::ios::binary);
  std::string first;
  std::getline(commandLine, first, '\0');
  return first;
}

bool isExecutableFile(const std::string& path) {
  return ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string programFileStartedAs(const std::string& command) {
  if (command.empty()) return {};
  if (command.find('/') != std::string::npos) {
    if (command[0] == '/') return command;
    // Made absolute while the result can be named to the system; else relative to the
    // current directory, which the program never leaves.
    std::string absolute;
    if (char* here = ::getcwd(nullptr, 0)) {
      absolute = std::string(here) + "/" + command;
      std::free(here);
    }
    return !absolute.empty() && absolute.size() < PATH_MAX ? absolute : command;
  }
  // A bare name was found on the PATH, in its first directory that holds it.
  const char* list = std::getenv("PATH");
  const std::string path = list ? list : "";
  for (size_t begin = 0; begin <= path.size();) {
    size_t end = path.find(':', begin);
    if (end == std::string::npos) end = path.size();
    const std::string directory = path.substr(begin, end - begin);
    const std::string candidate = (directory.empty() ? "." : directory) + "/" + command;
    if (isExecutableFile(candidate)) return programFileStartedAs(candidate);
    begin = end + 1;
  }
  return {};
}

std::string programPath() {
  std::string path = linkedProgramFile();
  if (path.empty()) path = programFileStartedAs(startedAs());
  return pathText(path);
}

}  // namespace zelmo::posix
