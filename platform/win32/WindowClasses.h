#pragma once
// The backend's own window classes. Each has the system's default procedure; the control
// behind a window subclasses it like any window of the system's classes.

#include "platform/win32/WinApi.h"

namespace zelmo::win32 {

// The program's main window, with the "ICON0" icon of the program's resources.
inline constexpr wchar_t kMainWindowClass[] = L"ZelmoWindow";
// A control that the program paints itself.
inline constexpr wchar_t kPaintedClass[] = L"ZelmoPainted";

// Registers them once per process.
void registerWindowClasses();

}  // namespace zelmo::win32
