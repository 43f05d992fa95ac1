#include "platform/win32/Win32Timers.h"

#include <algorithm>

namespace zelmo::win32 {

namespace {

constexpr wchar_t kTimerWindowClass[] = L"ZelmoTimers";

HWND createTimerWindow(WNDPROC procedure) {
  static const bool registered = [procedure] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kTimerWindowClass;
    return RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
  // A message-only window: never shown, never in the window list.
  return CreateWindowExW(0, kTimerWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

Win32SecondWake::Win32SecondWake(HWND window, ReadClock readClock)
    : SecondWake(kPastBoundaryMs), window_(window), readClock_(std::move(readClock)) {}

platform::ClockReading Win32SecondWake::systemClock() {
  SYSTEMTIME local{};
  GetLocalTime(&local);
  // The local date and time as a count, in the file time's 100 ns units.
  FILETIME count{};
  SystemTimeToFileTime(&local, &count);
  const int64_t units = (int64_t{count.dwHighDateTime} << 32) | count.dwLowDateTime;
  return {units / 10000, static_cast<int64_t>(GetTickCount64())};
}

// A system timer repeats at the time it was set for. A wake that came on time, a little
// after its boundary, asks for about a second: the timer is then left repeating every
// second, since each call to the window system is a wake-up of the program under wine, and
// its next wake comes as far after the next boundary. A wake late, early or after a step of
// the wall clock sets it anew for the boundary, which replaces its time.
void Win32SecondWake::arm(int64_t ms) {
  const bool onTime = ms >= 1000 + kPastBoundaryMs - kLatestKeptMs && ms < 1000 + kPastBoundaryMs;
  const UINT period = onTime ? 1000 : static_cast<UINT>(std::max<int64_t>(USER_TIMER_MINIMUM, ms));
  if (period == period_) return;
  SetTimer(window_, kTimerId, period, nullptr);
  period_ = period;
}

void Win32SecondWake::disarm() {
  if (period_ == 0) return;
  KillTimer(window_, kTimerId);
  period_ = 0;
}

Win32Timers::Win32Timers(Win32SecondWake::ReadClock readClock)
    : window_(createTimerWindow(&procedure)), secondWake_(window_, std::move(readClock)) {
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32Timers::~Win32Timers() {
  DestroyWindow(window_);
}

std::unique_ptr<platform::Timer> Win32Timers::createSecondTimer(platform::FirstTick first,
                                                                std::function<void()> onTick) {
  return secondWake_.create(first, std::move(onTick));
}

LRESULT CALLBACK Win32Timers::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_TIMER || wParam != Win32SecondWake::kTimerId)
    return DefWindowProcW(window, message, wParam, lParam);
  auto* self = reinterpret_cast<Win32Timers*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return 0;
  // The wake keeps the repeating timer, sets it anew, or kills it when no second timer runs.
  self->secondWake_.wake();
  return 0;
}

}  // namespace zelmo::win32
