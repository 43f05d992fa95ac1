/*
 * Remembers the paths already told for the whole process, under a mutex, so a second reason for
 * the same path prints nothing.
 */
#include "platform/NotReadNote.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace zelmo::platform {

void sayNotRead(const std::string& path, const std::string& why) {
  static std::mutex guard;
  static std::set<std::string> told;
  const std::lock_guard<std::mutex> lock(guard);
  if (!told.insert(path).second) return;
  std::fprintf(stderr, "zelmo: %s is not read: %s\n", path.c_str(), why.c_str());
}

}  // namespace zelmo::platform
