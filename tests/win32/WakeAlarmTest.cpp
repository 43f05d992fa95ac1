// The wake-up alarm on the real system: the waitable timer is set for the alarm moment and
// moved by a new one; it is signalled at its moment unless "СТОП" or the ringing cancels it
// first.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/win32/Win32WakeAlarm.h"
#include "platform/win32/WinApi.h"

namespace zelmo::win32 {
namespace {

constexpr int64_t kTicksPerMs = 10000;  // the system's times count 100 ns steps
constexpr int64_t kHourMs = 3600000;

// The local time that comes a number of milliseconds from now.
LocalTime localTimeIn(int64_t ms) {
  FILETIME now{};
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER t{};
  t.LowPart = now.dwLowDateTime;
  t.HighPart = now.dwHighDateTime;
  t.QuadPart += static_cast<uint64_t>(ms * kTicksPerMs);
  const FILETIME then{t.LowPart, t.HighPart};
  SYSTEMTIME utc{};
  SYSTEMTIME local{};
  FileTimeToSystemTime(&then, &utc);
  SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local);
  return {local.wYear,   local.wMonth,  local.wDay,         local.wHour,
          local.wMinute, local.wSecond, local.wMilliseconds};
}

// The time left until the timer's due time, as the system keeps it, in milliseconds.
int64_t remainingMs(HANDLE timer) {
  struct BasicInformation {
    LARGE_INTEGER remaining;
    BOOLEAN signalled;
  } info{};
  using Query = LONG(WINAPI*)(HANDLE, int, void*, ULONG, ULONG*);
  auto query = reinterpret_cast<Query>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryTimer")));
  if (!query || query(timer, 0, &info, sizeof info, nullptr) != 0) return -1;
  return info.remaining.QuadPart / kTicksPerMs;
}

TEST(WakeAlarm, TheTimerIsSetForTheMomentAndANewMomentMovesIt) {
  Win32WakeAlarm wake;
  HANDLE timer = wake.timerHandle();
  ASSERT_NE(timer, nullptr);
  wake.arm(localTimeIn(26 * kHourMs));
  EXPECT_NEAR(remainingMs(timer), 26 * kHourMs, 5000);
  wake.arm(localTimeIn(2 * kHourMs));
  EXPECT_NEAR(remainingMs(timer), 2 * kHourMs, 5000);
}

TEST(WakeAlarm, TheTimerFiresAtItsMomentUnlessStopOrTheRingingCancelsIt) {
  Win32WakeAlarm wake;
  HANDLE timer = wake.timerHandle();
  wake.arm(localTimeIn(200));
  EXPECT_EQ(WaitForSingleObject(timer, 10000), WAIT_OBJECT_0);
  wake.arm(localTimeIn(300));
  EXPECT_EQ(WaitForSingleObject(timer, 0), WAIT_TIMEOUT) << "set again, it waits anew";
  wake.disarm();
  EXPECT_EQ(WaitForSingleObject(timer, 1500), WAIT_TIMEOUT) << "cancelled by СТОП";
  wake.arm(localTimeIn(300));
  wake.ringing();
  EXPECT_EQ(WaitForSingleObject(timer, 1500), WAIT_TIMEOUT) << "cancelled by the ringing";
  wake.disarm();
}

}  // namespace
}  // namespace zelmo::win32
