#pragma once
// The program lays the window out in pixels of a 96 dpi screen; on a monitor of more dots per
// inch every place, size, font and painted shape is drawn that much larger, so the window
// keeps its look, only crisper. The system's calls for it came with Windows 10 and are
// looked up when the program starts, so that it still runs where they are missing, at the
// screen's one resolution.

#include "platform/win32/WinApi.h"

namespace zelmo::win32 {

inline constexpr UINT kDesignDpi = 96;

// The dots per inch of the monitor that the window is on.
UINT dpiOf(HWND window);

// A length of the 96 dpi layout on a monitor of that many dots per inch, and back.
inline int toDevice(int length, UINT dpi) {
  return MulDiv(length, static_cast<int>(dpi), kDesignDpi);
}
inline int toLayout(int length, UINT dpi) {
  return MulDiv(length, kDesignDpi, static_cast<int>(dpi));
}

// A size of the system's (an icon's, SM_CXICON...) on a monitor of that many dots per inch.
int systemMetric(int index, UINT dpi);

// The width and height that the frame and caption of a window of that style add to its
// client area at that many dots per inch.
SIZE frameSize(DWORD style, DWORD extendedStyle, UINT dpi);

}  // namespace zelmo::win32
