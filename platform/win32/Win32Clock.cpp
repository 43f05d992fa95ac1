#include "platform/win32/Win32Clock.h"

#include "platform/win32/WinApi.h"

namespace zelmo::win32 {

namespace {

// FILETIME counts 100 ns from 1601-01-01 00:00 UTC.
constexpr int64_t kTicksPerMs = 10000;
constexpr int64_t kTicksTo1970 = 116444736000000000LL;

int64_t ticksOf(const FILETIME& time) {
  return static_cast<int64_t>((static_cast<uint64_t>(time.dwHighDateTime) << 32) |
                              time.dwLowDateTime);
}

FILETIME fileTimeOf(int64_t ticks) {
  const uint64_t bits = static_cast<uint64_t>(ticks);
  return FILETIME{static_cast<DWORD>(bits & 0xFFFFFFFFu), static_cast<DWORD>(bits >> 32)};
}

}  // namespace

LocalTime Win32Clock::now() const {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  return LocalTime{t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
}

int64_t Win32Clock::instantNow() const {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  return (ticksOf(now) - kTicksTo1970) / kTicksPerMs;
}

// The rules of the system's time zone, as the system converts a UTC time into local time.
int64_t Win32Clock::utcOffsetAt(int64_t instant) const {
  const int64_t ticks = instant * kTicksPerMs + kTicksTo1970;
  const FILETIME utcFile = fileTimeOf(ticks);
  SYSTEMTIME utc{}, local{};
  if (!FileTimeToSystemTime(&utcFile, &utc)) return 0;
  if (!SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) return 0;
  FILETIME localFile{};
  if (!SystemTimeToFileTime(&local, &localFile)) return 0;
  // The local time keeps the milliseconds of the instant: the difference is the offset.
  return (ticksOf(localFile) - ticks) / kTicksPerMs;
}

}  // namespace zelmo::win32
