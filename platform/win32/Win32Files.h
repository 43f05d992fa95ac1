#pragma once
// Files on a Windows file system. Paths are Windows-1251 texts, converted to the system's
// UTF-16 here. A replacement writes "<file>.<pid>.<n>.tmp" beside the file and moves it over
// the file; such a file that a killed save left behind is removed at the next save, once the
// process that made it is gone.

#include <functional>

#include "platform/Services.h"

namespace zelmo::win32 {

class Win32Files : public platform::Files {
 public:
  // The last step of a replacement: the finished temporary file takes the target's place.
  // Tests give a failing one to see that the old file stays whole. Both paths are UTF-16.
  using MoveStep = std::function<bool(const std::wstring& temporary, const std::wstring& target)>;

  Win32Files();
  explicit Win32Files(MoveStep moveStep);

  std::optional<std::string> readWhole(const std::string& path) const override;
  platform::FileRead read(const std::string& path) const override;
  platform::FileWrite replaceWhole(const std::string& path, const std::string& bytes) override;

 private:
  MoveStep moveStep_;
};

}  // namespace zelmo::win32
