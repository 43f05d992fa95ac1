#include "platform/win32/Win32WakeAlarm.h"

#include "platform/win32/WinApi.h"

namespace zelmo::win32 {

namespace {

// The local moment as the system's absolute due time: UTC, in 100 ns steps since 1601.
// The zone's rules of that date decide the offset, so a moment after a change to or from
// summer time is still met.
bool dueTime(const LocalTime& m, LARGE_INTEGER& due) {
  SYSTEMTIME local{};
  local.wYear = static_cast<WORD>(m.year);
  local.wMonth = static_cast<WORD>(m.month);
  local.wDay = static_cast<WORD>(m.day);
  local.wHour = static_cast<WORD>(m.hour);
  local.wMinute = static_cast<WORD>(m.minute);
  local.wSecond = static_cast<WORD>(m.second);
  local.wMilliseconds = static_cast<WORD>(m.millisecond);
  SYSTEMTIME utc{};
  FILETIME file{};
  if (!TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc) || !SystemTimeToFileTime(&utc, &file))
    return false;
  due.LowPart = file.dwLowDateTime;
  due.HighPart = static_cast<LONG>(file.dwHighDateTime);
  return true;
}

}  // namespace

Win32WakeAlarm::Win32WakeAlarm() : timer_(CreateWaitableTimerW(nullptr, TRUE, nullptr)) {}

Win32WakeAlarm::~Win32WakeAlarm() {
  disarm();
  if (timer_) CloseHandle(timer_);
}

// Setting a set timer replaces its due time. Where the system cannot resume for a timer it
// still runs as an ordinary one: the alarm rings while the computer is awake, as before.
void Win32WakeAlarm::arm(const LocalTime& moment) {
  LARGE_INTEGER due{};
  if (!timer_ || !dueTime(moment, due)) {
    disarm();
    return;
  }
  SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, TRUE);
}

void Win32WakeAlarm::ringing() {
  if (timer_) CancelWaitableTimer(timer_);
  if (keptAwake_) return;
  // Continuous until the next call from that thread, the window thread, which is disarm().
  SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED);
  keptAwake_ = true;
}

void Win32WakeAlarm::disarm() {
  if (timer_) CancelWaitableTimer(timer_);
  if (!keptAwake_) return;
  SetThreadExecutionState(ES_CONTINUOUS);
  keptAwake_ = false;
}

}  // namespace zelmo::win32
