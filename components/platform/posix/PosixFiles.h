#pragma once
// Files on a POSIX file system. Paths are Windows-1251 texts, converted to the
// file system's UTF-8 here.

#include <functional>

#include "components/platform/Services.h"

namespace zelmo::posix {

class PosixFiles : public platform::Files {
 public:
  // The last step of a replacement: the finished temporary file takes the target's place.
  // Tests give a failing one to see that the old file stays whole.
  using MoveStep = std::function<bool(const std::string& temporary, const std::string& target)>;

  PosixFiles();
  explicit PosixFiles(MoveStep moveStep);

  std::optional<std::string> readWhole(const std::string& path) const override;
  bool replaceWhole(const std::string& path, const std::string& bytes) override;

  // The same replacement for a path that is already the file system's own (UTF-8).
  bool replaceNative(const std::string& nativePath, const std::string& bytes);

 private:
  MoveStep moveStep_;
};

}  // namespace zelmo::posix
