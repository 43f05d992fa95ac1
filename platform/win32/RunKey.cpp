#include "platform/win32/RunKey.h"

#include <cwchar>
#include <optional>

#include "platform/win32/WideText.h"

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

// The string value under the key, none when the key or the value is missing or the value
// holds no text.
std::optional<std::wstring> stringValue(HKEY root, const std::wstring& name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, kRunKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return std::nullopt;
  std::optional<std::wstring> value;
  DWORD type = 0;
  DWORD bytes = 0;
  if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &bytes) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ)) {
    std::wstring data(bytes / sizeof(wchar_t) + 1, L'\0');
    DWORD read = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                         &read) == ERROR_SUCCESS) {
      data.resize(wcsnlen(data.c_str(), read / sizeof(wchar_t)));
      value = data;
    }
  }
  RegCloseKey(key);
  return value;
}

// Deletes the value under the key: true when the key holds it no longer.
bool deleteValue(HKEY root, const std::wstring& name) {
  HKEY key = nullptr;
  const LONG opened = RegOpenKeyExW(root, kRunKey, 0, KEY_SET_VALUE, &key);
  if (opened == ERROR_FILE_NOT_FOUND) return true;
  // A key the user may not change may still hold no such value.
  if (opened != ERROR_SUCCESS) return !stringValue(root, name).has_value();
  const LONG deleted = RegDeleteValueW(key, name.c_str());
  RegCloseKey(key);
  return deleted == ERROR_SUCCESS || deleted == ERROR_FILE_NOT_FOUND;
}

bool sameIgnoringCase(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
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

namespace zelmo::win32 {

bool removeRunValue(const std::string& name) {
  return removeRunValueUnder({HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}, name);
}

bool removeRunValueUnder(std::initializer_list<HKEY> roots, const std::string& name) {
  const std::wstring valueName = toWide(name);
  bool removed = true;
  for (HKEY root : roots) removed = deleteValue(root, valueName) && removed;
  return removed;
}

bool runValueExists(const std::string& name, const std::string& programFile) {
  return runValueExistsUnder({HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}, name, programFile);
}

bool runValueExistsUnder(std::initializer_list<HKEY> roots, const std::string& name,
                         const std::string& programFile) {
  const std::wstring valueName = toWide(name);
  const std::wstring command = toWide(runCommand(programFile));
  for (HKEY root : roots) {
    const std::optional<std::wstring> data = stringValue(root, valueName);
    if (data && sameIgnoringCase(*data, command)) return true;
  }
  return false;
}

}  // namespace zelmo::win32
