#include "platform/win32/Win32Clock.h"

#include "platform/win32/WinApi.h"

namespace zelmo::win32 {

LocalTime Win32Clock::now() const {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  return LocalTime{t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
}

}  // namespace zelmo::win32
