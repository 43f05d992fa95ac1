#include "platform/win32/Win32Desktop.h"

#include <cstdio>

#include "platform/win32/RunKey.h"
#include "platform/win32/SettingsPlaces.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WinApi.h"

namespace zelmo::win32 {

namespace {

std::wstring moduleFileName() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    // A path that fills the buffer may have been cut: try again with more room.
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

std::wstring shortPathOf(const std::wstring& path) {
  const DWORD size = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (size == 0) return {};
  std::wstring shortPath(size, L'\0');
  const DWORD n = GetShortPathNameW(path.c_str(), shortPath.data(), size);
  shortPath.resize(n < size ? n : 0);
  return shortPath;
}

}  // namespace

std::string programFilePath() {
  const std::wstring path = moduleFileName();
  bool lossless = true;
  std::string text = fromWide(path, &lossless);
  if (lossless) return text;
  const std::wstring shortPath = shortPathOf(path);
  return shortPath.empty() ? text : fromWide(shortPath);
}

std::string Win32Desktop::programPath() const {
  return programFilePath();
}

void Win32Desktop::open(const std::string& target) {
  ShellExecuteW(nullptr, L"open", toWide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// A Run value is a command without a directory: it names the program file that runs now,
// which finds its melody base beside itself when the session starts it.
bool Win32Desktop::writeRunEntry(const std::string& name, const std::string& /*startDirectory*/) {
  return writeRunValue(name, programFilePath());
}

bool Win32Desktop::removeRunEntry(const std::string& name) {
  return removeRunValue(name);
}

bool Win32Desktop::runEntryExists(const std::string& name,
                                  const std::string& /*startDirectory*/) const {
  return runValueExists(name, programFilePath());
}

void Win32Desktop::sayLine(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
}

std::string Win32Desktop::settingsDirectory(const std::string& programDirectory, bool forSaving) {
  return win32::settingsDirectory(programDirectory, forSaving);
}

std::string Win32Desktop::settingsFile(const std::string& programDirectory,
                                       const std::string& fileName, bool forSaving) {
  return win32::settingsFile(programDirectory, fileName, forSaving);
}

void Win32Desktop::sayNotSaved(const std::string& place, const std::string& why) {
  win32::sayNotSaved(place, why);
}

}  // namespace zelmo::win32
