#include "platform/win32/WindowClasses.h"

namespace zelmo::win32 {

namespace {

void registerClass(const wchar_t* name, HICON icon, UINT style) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = style;
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = icon;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.lpszClassName = name;
  RegisterClassExW(&windowClass);
}

}  // namespace

void registerWindowClasses() {
  static const bool registered = [] {
    // Without the resource the window keeps the system's default icon.
    registerClass(kMainWindowClass, LoadIconW(GetModuleHandleW(nullptr), L"ICON0"), 0);
    registerClass(kPaintedClass, nullptr, CS_HREDRAW | CS_VREDRAW);
    return true;
  }();
  (void)registered;
}

}  // namespace zelmo::win32
