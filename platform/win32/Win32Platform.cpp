#include "platform/win32/Win32Platform.h"

#include "platform/win32/SystemToneDevice.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32Desktop.h"
#include "platform/win32/Win32Files.h"
#include "platform/win32/Win32Timers.h"
#include "platform/win32/Win32WakeAlarm.h"
#include "platform/win32/Win32Windows.h"
#include "platform/win32/WinApi.h"

namespace zelmo::win32 {

struct Win32Platform::Parts {
  Win32Windows windows;
  Win32Timers timers;
  Win32Clock clock;
  Win32Files files;
  Win32Desktop desktop;
  std::unique_ptr<platform::ToneDevice> tones = makeSystemToneDevice();
  Win32WakeAlarm wakeAlarm;
  platform::Platform bundle{windows, timers, clock, files, desktop, *tones, wakeAlarm};
};

Win32Platform::Win32Platform() : parts_(std::make_unique<Parts>()) {}

Win32Platform::~Win32Platform() = default;

platform::Platform& Win32Platform::platform() {
  return parts_->bundle;
}

// Split by the system's own rules (quotes, backslashes), from the UTF-16 command line, so
// that the texts do not depend on the process's ANSI code page.
std::vector<std::string> Win32Platform::arguments() {
  int count = 0;
  LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> result;
  for (int i = 1; words && i < count; ++i) result.push_back(fromWide(words[i]));
  if (words) LocalFree(words);
  return result;
}

}  // namespace zelmo::win32
