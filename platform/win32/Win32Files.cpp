#include "platform/win32/Win32Files.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cwctype>
#include <new>
#include <optional>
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

// The system's words for an error, in English where the system has them, without the final
// full stop.
std::string systemMessage(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD flags =
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
  DWORD length = FormatMessageW(flags, nullptr, error, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                                reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  if (length == 0)
    length =
        FormatMessageW(flags, nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring words = length > 0 ? std::wstring(text, length) : std::wstring();
  if (text) LocalFree(text);
  while (!words.empty() && (iswspace(words.back()) || words.back() == L'.')) words.pop_back();
  if (words.empty()) return "error " + std::to_string(error);
  return fromWide(words);
}

platform::FileWrite failed(DWORD error) {
  return {false, systemMessage(error)};
}

platform::FileRead notRead(std::string why) {
  return {platform::FileRead::Found::NotRead, {}, std::move(why)};
}

// The whole file, refused once it proves larger than the limit, even if it grows while read.
platform::FileRead readAll(HANDLE file) {
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file, &size) &&
      static_cast<uint64_t>(size.QuadPart) > platform::Files::kMaxFileBytes)
    return notRead(platform::kTooLarge);
  std::string bytes;
  bytes.reserve(static_cast<size_t>(size.QuadPart));
  char buffer[8192];
  for (;;) {
    DWORD n = 0;
    if (!ReadFile(file, buffer, sizeof buffer, &n, nullptr))
      return notRead(systemMessage(GetLastError()));
    if (n == 0) return {platform::FileRead::Found::Whole, std::move(bytes), {}};
    if (bytes.size() + n > platform::Files::kMaxFileBytes) return notRead(platform::kTooLarge);
    bytes.append(buffer, n);
  }
}

// 0 when all is written, else the error.
DWORD writeAll(HANDLE file, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - written, 1u << 30));
    DWORD n = 0;
    if (!WriteFile(file, bytes.data() + written, chunk, &n, nullptr)) return GetLastError();
    if (n == 0) return ERROR_DISK_FULL;
    written += n;
  }
  return 0;
}

// Why the target may not be replaced, or nothing when it may: missing, or a file that is
// neither a directory nor read-only (a read-only file keeps its content, as it would if it
// were written in place).
std::optional<std::string> whyNotReplaced(const std::wstring& target) {
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return std::nullopt;
    return systemMessage(error);
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return "it is a directory";
  if (attributes & FILE_ATTRIBUTE_READONLY) return "it is read-only";
  return std::nullopt;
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
  platform::FileRead file = read(path);
  if (file.found == platform::FileRead::Found::Whole) return std::move(file.bytes);
  // Only a file refused for its size is worth a word: a missing or locked one, or a
  // directory of that name, is simply no file there.
  if (file.found == platform::FileRead::Found::NotRead &&
      (file.why == platform::kTooLarge || file.why == platform::kNoMemory))
    platform::sayNotRead(path, file.why);
  return std::nullopt;
}

platform::FileRead Win32Files::read(const std::string& path) const {
  const std::wstring native = toWide(path);
  if (native.empty()) return {};
  // A directory does not open without backup semantics; a device or pipe is no file.
  FileHandle file(CreateFileW(native.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {};
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
      return notRead("it is a directory");
    return notRead(systemMessage(error));
  }
  if (GetFileType(file.get()) != FILE_TYPE_DISK) return notRead("it is no regular file");
  try {
    return readAll(file.get());
  } catch (const std::bad_alloc&) {
    return notRead(platform::kNoMemory);
  }
}

platform::FileWrite Win32Files::replaceWhole(const std::string& path, const std::string& bytes) {
  const std::wstring target = toWide(path);
  if (target.empty()) return failed(ERROR_PATH_NOT_FOUND);
  if (const std::optional<std::string> why = whyNotReplaced(target)) return {false, *why};
  removeStaleTemporaries(target);
  std::wstring temporary;
  FileHandle file(createTemporary(target, temporary));
  if (!file.valid()) return failed(GetLastError());
  // Written, on the disk, then moved: whatever stops that midway, the old file is whole.
  DWORD error = writeAll(file.get(), bytes);
  if (error == 0 && !FlushFileBuffers(file.get())) error = GetLastError();
  if (!file.close() && error == 0) error = GetLastError();
  if (error == 0) {
    SetLastError(0);
    if (!moveStep_(temporary, target))
      error = GetLastError() != 0 ? GetLastError() : ERROR_WRITE_FAULT;
  }
  if (error == 0) return {true, {}};
  DeleteFileW(temporary.c_str());
  return failed(error);
}

}  // namespace zelmo::win32
