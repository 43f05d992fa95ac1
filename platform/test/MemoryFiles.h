#pragma once
// Files kept in memory for tests of the program; a file can be there but unreadable, and
// writes can be made to fail.

#include <map>
#include <string>
#include <vector>

#include "platform/Services.h"

namespace zelmo::testing {

class MemoryFiles : public platform::Files {
 public:
  std::optional<std::string> readWhole(const std::string& path) const override {
    const platform::FileRead file = read(path);
    if (file.found != platform::FileRead::Found::Whole) return std::nullopt;
    return file.bytes;
  }
  platform::FileRead read(const std::string& path) const override {
    if (auto refused = unreadable.find(path); refused != unreadable.end())
      return {platform::FileRead::Found::NotRead, {}, refused->second};
    auto it = files.find(path);
    if (it == files.end()) return {};
    return {platform::FileRead::Found::Whole, it->second, {}};
  }
  platform::FileWrite replaceWhole(const std::string& path, const std::string& bytes) override {
    writes.push_back(path);
    if (!writable) return {false, writeFailure};
    files[path] = bytes;
    return {true, {}};
  }

  std::map<std::string, std::string> files;
  // Files that are there but are not read, and why (too large, a directory...).
  std::map<std::string, std::string> unreadable;
  bool writable = true;
  std::string writeFailure = "No space left on device";
  std::vector<std::string> writes;  // every replacement asked for, done or not
};

}  // namespace zelmo::testing
