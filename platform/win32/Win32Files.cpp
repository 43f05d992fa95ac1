#include "platform/win32/Win32Files.h"

#include <atomic>
#include <cstdint>
#include <new>
#include <string>

#include "platform/NotReadNote.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WinApi.h"

namespace zelmo::win32 {

namespace {

// Closes its handle when it goes.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (valid()) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  HANDLE get() const { return handle_; }
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  // Closes now and tells whether it went well.
  bool close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

// The whole file, refused once it proves larger than the limit, even if it grows while read.
std::optional<std::string> readAll(HANDLE file, const std::string& path) {
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file, &size) &&
      static_cast<uint64_t>(size.QuadPart) > platform::Files::kMaxFileBytes) {
    platform::sayNotRead(path, "it is larger than 16 MB");
    return std::nullopt;
  }
  std::string bytes;
  bytes.reserve(static_cast<size_t>(size.QuadPart));
  char buffer[8192];
  for (;;) {
    DWORD n = 0;
    if (!ReadFile(file, buffer, sizeof buffer, &n, nullptr)) return std::nullopt;
    if (n == 0) return bytes;
    if (bytes.size() + n > platform::Files::kMaxFileBytes) {
      platform::sayNotRead(path, "it is larger than 16 MB");
      return std::nullopt;
    }
    bytes.append(buffer, n);
  }
}

bool writeAll(HANDLE file, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - written, 1u << 30));
    DWORD n = 0;
    if (!WriteFile(file, bytes.data() + written, chunk, &n, nullptr) || n == 0) return false;
    written += n;
  }
  return true;
}

// A target that may be replaced: missing, or a file that is neither a directory nor
// read-only (a read-only file keeps its content, as it would if it were written in place).
bool mayReplace(const std::wstring& target) {
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError() == ERROR_FILE_NOT_FOUND;
  return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) == 0;
}

// The process that made a temporary file of ours for that target ("<target>.<pid>.<n>.tmp"),
// from its name; 0 for any other name.
DWORD makerOf(const std::wstring& entry, const std::wstring& targetName) {
  const std::wstring suffix = L".tmp";
  if (entry.size() <= targetName.size() + 1 + suffix.size() ||
      entry.compare(0, targetName.size(), targetName) != 0 || entry[targetName.size()] != L'.' ||
      entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0)
    return 0;
  const std::wstring numbers = entry.substr(
      targetName.size() + 1, entry.size() - targetName.size() - 1 - suffix.size());  // pid.n
  const size_t dot = numbers.find(L'.');
  if (dot == 0 || dot == std::wstring::npos || dot > 10) return 0;
  const std::wstring pid = numbers.substr(0, dot), n = numbers.substr(dot + 1);
  const auto digitsOnly = [](const std::wstring& text) {
    return !text.empty() && text.find_first_not_of(L"0123456789") == std::wstring::npos;
  };
  if (!digitsOnly(pid) || !digitsOnly(n)) return 0;
  return static_cast<DWORD>(std::stoul(pid));
}

bool isRunning(DWORD process) {
  HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
  if (!handle) return GetLastError() != ERROR_INVALID_PARAMETER;  // none of that id
  DWORD code = 0;
  const bool running = GetExitCodeProcess(handle, &code) && code == STILL_ACTIVE;
  CloseHandle(handle);
  return running;
}

// Temporary files of ours that a killed save left beside the target: removed when the
// process that made them is gone. A running one (another instance saving now) keeps its own.
void removeStaleTemporaries(const std::wstring& target) {
  const size_t separator = target.find_last_of(L"\\/");
  const std::wstring directory =
      separator == std::wstring::npos ? L"" : target.substr(0, separator + 1);
  const std::wstring targetName = target.substr(directory.size());
  WIN32_FIND_DATAW found;
  HANDLE listing = FindFirstFileW((target + L".*.tmp").c_str(), &found);
  if (listing == INVALID_HANDLE_VALUE) return;
  do {
    const DWORD maker = makerOf(found.cFileName, targetName);
    if (maker == 0 || maker == GetCurrentProcessId() || isRunning(maker)) continue;
    DeleteFileW((directory + found.cFileName).c_str());
  } while (FindNextFileW(listing, &found));
  FindClose(listing);
}

// A new file beside the target, with a name no other writer uses.
HANDLE createTemporary(const std::wstring& target, std::wstring& temporary) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target + L"." + std::to_wstring(GetCurrentProcessId()) + L"." +
                std::to_wstring(counter++) + L".tmp";
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

// Replaces the target in one step, and returns only once the move is on the disk.
bool moveOver(const std::wstring& temporary, const std::wstring& target) {
  return MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace

Win32Files::Win32Files() : Win32Files(moveOver) {}

Win32Files::Win32Files(MoveStep moveStep) : moveStep_(std::move(moveStep)) {}

std::optional<std::string> Win32Files::readWhole(const std::string& path) const {
  const std::wstring native = toWide(path);
  if (native.empty()) return std::nullopt;
  // A directory does not open without backup semantics; a device or pipe is no file.
  FileHandle file(CreateFileW(native.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid() || GetFileType(file.get()) != FILE_TYPE_DISK) return std::nullopt;
  try {
    return readAll(file.get(), path);
  } catch (const std::bad_alloc&) {
    platform::sayNotRead(path, "there is not enough memory for it");
    return std::nullopt;
  }
}

bool Win32Files::replaceWhole(const std::string& path, const std::string& bytes) {
  const std::wstring target = toWide(path);
  if (target.empty() || !mayReplace(target)) return false;
  removeStaleTemporaries(target);
  std::wstring temporary;
  FileHandle file(createTemporary(target, temporary));
  if (!file.valid()) return false;
  // Written, on the disk, then moved: whatever stops that midway, the old file is whole.
  bool done = writeAll(file.get(), bytes) && FlushFileBuffers(file.get()) != 0;
  done = file.close() && done;
  done = done && moveStep_(temporary, target);
  if (!done) DeleteFileW(temporary.c_str());
  return done;
}

}  // namespace zelmo::win32
