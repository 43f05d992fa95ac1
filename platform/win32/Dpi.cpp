/*
 * Answers questions of resolution with user32's per-monitor functions where they exist, and
 * otherwise from the screen's single resolution. Each function is looked up at the first call that
 * needs it and kept in a static, so a null pointer selects the fallback for the rest of the run.
 */
#include "platform/win32/Dpi.h"

namespace zelmo::win32 {

namespace {

using DpiForWindow = UINT(WINAPI*)(HWND);
using AdjustForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using MetricForDpi = int(WINAPI*)(int, UINT);

template <class Function>
Function user32Function(const char* name) {
  // Takes no reference on the module, so there is nothing to free afterwards.
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  return user32 ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
                : nullptr;
}

UINT screenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

}  // namespace

UINT dpiOf(HWND window) {
  static const auto forWindow = user32Function<DpiForWindow>("GetDpiForWindow");
  // 0 stands for no answer, be it a missing function, a null window or a handle that the system
  // rejects.
  const UINT dpi = forWindow && window ? forWindow(window) : 0;
  return dpi > 0 ? dpi : screenDpi();
}

int systemMetric(int index, UINT dpi) {
  static const auto forDpi = user32Function<MetricForDpi>("GetSystemMetricsForDpi");
  if (forDpi) return forDpi(index, dpi);
  // GetSystemMetrics answers for the screen, so a metric of 32 on a 96 dpi screen becomes 48 at
  // 144 dpi.
  return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(screenDpi()));
}

SIZE frameSize(DWORD style, DWORD extendedStyle, UINT dpi) {
  static const auto adjustForDpi = user32Function<AdjustForDpi>("AdjustWindowRectExForDpi");
  // Starting from an empty client area, the rectangle grows outwards into negative left and top:
  // {-8, -31, 8, 8} gives a frame of 16 by 39.
  RECT rect{0, 0, 0, 0};
  if (adjustForDpi) {
    adjustForDpi(&rect, style, FALSE, extendedStyle, dpi);
  } else {
    // Without it the frame is the screen's, scaled to the resolution asked for.
    AdjustWindowRectEx(&rect, style, FALSE, extendedStyle);
    const UINT screen = screenDpi();
    rect = {MulDiv(rect.left, dpi, screen), MulDiv(rect.top, dpi, screen),
            MulDiv(rect.right, dpi, screen), MulDiv(rect.bottom, dpi, screen)};
  }
  return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace zelmo::win32
