#include "components/platform/win32/RunKey.h"

#include "components/platform/win32/WideText.h"

namespace zelmo::win32 {

namespace {

constexpr wchar_t kRunKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

// Opens the key for writing, creating it when missing, and sets one string value.
bool setStringValue(HKEY root, const std::wstring& name, const std::wstring& data) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(root, kRunKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                      &key, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  // With its terminating zero.
  const DWORD bytes = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
  const bool written =
      RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                     bytes) == ERROR_SUCCESS;
  RegCloseKey(key);
  return written;
}

}  // namespace

std::string runCommand(const std::string& programFile) {
  if (programFile.find(' ') == std::string::npos) return programFile;
  return '"' + programFile + '"';
}

bool writeRunValue(const std::string& name, const std::string& programFile) {
  return writeRunValueUnder({HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}, name, programFile);
}

bool writeRunValueUnder(std::initializer_list<HKEY> roots, const std::string& name,
                        const std::string& programFile) {
  const std::wstring valueName = toWide(name);
  const std::wstring data = toWide(runCommand(programFile));
  for (HKEY root : roots) {
    if (setStringValue(root, valueName, data)) return true;
  }
  return false;
}

}  // namespace zelmo::win32
