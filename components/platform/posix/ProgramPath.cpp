#include "components/platform/posix/ProgramPath.h"

#include <unistd.h>

#include <string>

#include "components/platform/posix/PathText.h"

namespace zelmo::posix {

std::string programPath() {
  // The link's length is not known beforehand: grow the buffer until the whole path fits.
  std::string path(256, '\0');
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length < 0) return {};
    if (static_cast<size_t>(length) < path.size()) {
      path.resize(static_cast<size_t>(length));
      return pathText(path);
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace zelmo::posix
