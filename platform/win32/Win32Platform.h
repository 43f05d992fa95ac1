#pragma once
// The Windows platform: one instance of every service, bundled for the main window, and
// the program's command line. Its header shows no Windows header, so the program's entry
// point can build it without seeing the system's.

#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace zelmo::win32 {

class Win32Platform {
 public:
  Win32Platform();
  ~Win32Platform();
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  platform::Platform& platform();
  // The command-line arguments after the program name, as Windows-1251 texts.
  static std::vector<std::string> arguments();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace zelmo::win32
