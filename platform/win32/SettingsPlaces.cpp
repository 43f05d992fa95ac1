#include "platform/win32/SettingsPlaces.h"

#include <cstdio>
#include <utility>

#include "platform/win32/WideText.h"
#include "platform/win32/WinApi.h"
// clang-format off: needs windows.h first
#include <shlobj.h>
// clang-format on

namespace zelmo::win32 {
namespace {

std::wstring withSeparator(std::wstring directory) {
  if (!directory.empty() && directory.back() != L'\\' && directory.back() != L'/')
    directory += L'\\';
  return directory;
}

// %APPDATA% as the user's environment names it, else as the shell knows it; empty when
// neither does.
std::wstring roamingApplicationData() {
  wchar_t value[MAX_PATH * 4];
  const DWORD n = GetEnvironmentVariableW(L"APPDATA", value, static_cast<DWORD>(std::size(value)));
  if (n > 0 && n < std::size(value)) return withSeparator(value);
  wchar_t shell[MAX_PATH];
  if (SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, shell) == S_OK)
    return withSeparator(shell);
  return {};
}

// Whether a new file can be made in the directory: tried, as the permissions of a folder
// (its access list, a read-only medium, a redirected profile) are known only to the system.
// The trial file is gone again when its handle closes.
bool mayCreateFilesIn(const std::wstring& directory) {
  if (directory.empty()) return false;
  const std::wstring trial =
      directory + L".zelmo-write-trial." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
  HANDLE file = CreateFileW(
      trial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
      FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

bool exists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool mayWrite(const std::wstring& file) {
  const DWORD attributes = GetFileAttributesW(file.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0;
}

// Whether the user has been told that the settings are not saved: once a run is enough, and
// the first word, before or at the save, is the one that names the place.
bool toldNotSaved = false;

void sayUnsaveable(const std::string& directory) {
  if (std::exchange(toldNotSaved, true)) return;
  std::fprintf(stderr, "zelmo: the settings cannot be saved: %s may not be written\n",
               directory.c_str());
}

}  // namespace

std::string settingsDirectory(const std::string& programDirectory, bool forSaving) {
  if (mayCreateFilesIn(toWide(programDirectory))) return programDirectory;
  const std::wstring applicationData = roamingApplicationData();
  if (applicationData.empty()) return programDirectory;
  const std::wstring directory = applicationData + L"Zelmo\\";
  // A place that cannot be made is still the place: the save then fails.
  if (forSaving) CreateDirectoryW(directory.c_str(), nullptr);
  return fromWide(directory);
}

std::string settingsFile(const std::string& programDirectory, const std::string& fileName,
                         bool forSaving) {
  const std::string directory = settingsDirectory(programDirectory, forSaving);
  const std::wstring file = toWide(directory + fileName);
  if (forSaving) {
    // A read-only file is left as it is; so is its folder's lock.
    if (!mayCreateFilesIn(toWide(directory)) || (exists(file) && !mayWrite(file)))
      sayUnsaveable(directory);
    return directory + fileName;
  }
  if (directory != programDirectory && !exists(file) && exists(toWide(programDirectory + fileName)))
    return programDirectory + fileName;
  return directory + fileName;
}

void sayNotSaved(const std::string& place, const std::string& why) {
  if (std::exchange(toldNotSaved, true)) return;
  std::fprintf(stderr, "zelmo: the settings of this run are not saved: %s: %s\n", place.c_str(),
               why.c_str());
}

}  // namespace zelmo::win32
