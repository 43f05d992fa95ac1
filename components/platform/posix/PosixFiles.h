#pragma once
// Files on a POSIX file system. Paths are Windows-1251 texts, converted to the
// file system's UTF-8 here.

#include "components/platform/Services.h"

namespace zelmo::posix {

class PosixFiles : public platform::Files {
 public:
  std::optional<std::string> readWhole(const std::string& path) const override;
  bool replaceWhole(const std::string& path, const std::string& bytes) override;
};

}  // namespace zelmo::posix
