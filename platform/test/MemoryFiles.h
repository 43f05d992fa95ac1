#pragma once
// Files kept in memory for tests of the program; writes can be made to fail.

#include <map>
#include <string>

#include "platform/Services.h"

namespace zelmo::testing {

class MemoryFiles : public platform::Files {
 public:
  std::optional<std::string> readWhole(const std::string& path) const override {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool replaceWhole(const std::string& path, const std::string& bytes) override {
    if (!writable) return false;
    files[path] = bytes;
    return true;
  }

  std::map<std::string, std::string> files;
  bool writable = true;
};

}  // namespace zelmo::testing
