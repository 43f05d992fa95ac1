#include "components/platform/win32/Win32MainWindow.h"

#include "components/platform/win32/WindowClasses.h"

namespace zelmo::win32 {

namespace {

// A fixed single frame: no sizing border and no maximise box.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// A taskbar entry, and Tab moves into the controls of the group boxes too.
constexpr DWORD kExtendedStyle = WS_EX_APPWINDOW | WS_EX_CONTROLPARENT;

HWND createMainWindow() {
  registerWindowClasses();
  return CreateWindowExW(kExtendedStyle, kMainWindowClass, L"", kStyle, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

RECT outerRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

}  // namespace

Win32MainWindow::Win32MainWindow(std::function<void()> closed)
    : WindowControl(createMainWindow()), closed_(std::move(closed)) {}

Win32MainWindow::~Win32MainWindow() {
  if (!isClosed_ && closed_) closed_();
}

void Win32MainWindow::setBounds(const platform::Rect& bounds) {
  setPosition(bounds.left, bounds.top);
  setOuterSize(bounds.width, bounds.height);
}

void Win32MainWindow::setPosition(int left, int top) {
  SetWindowPos(window(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The left and top edges stay where they are.
void Win32MainWindow::setOuterSize(int width, int height) {
  SetWindowPos(window(), nullptr, 0, 0, std::max(1, width), std::max(1, height),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int Win32MainWindow::outerWidth() const {
  const RECT rect = outerRect(window());
  return rect.right - rect.left;
}

int Win32MainWindow::outerHeight() const {
  const RECT rect = outerRect(window());
  return rect.bottom - rect.top;
}

void Win32MainWindow::setProgramIcon() {
  HINSTANCE program = GetModuleHandleW(nullptr);
  const int small = GetSystemMetrics(SM_CXSMICON);
  const int large = GetSystemMetrics(SM_CXICON);
  HANDLE smallIcon = LoadImageW(program, L"ICON0", IMAGE_ICON, small, small, LR_SHARED);
  HANDLE largeIcon = LoadImageW(program, L"ICON0", IMAGE_ICON, large, large, LR_SHARED);
  if (smallIcon)
    SendMessageW(window(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
  if (largeIcon) SendMessageW(window(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(largeIcon));
}

// The window itself keeps the keyboard focus: the first control would be the alarm date
// field, outside the small window.
void Win32MainWindow::show() {
  ShowWindow(window(), SW_SHOWNORMAL);
  UpdateWindow(window());
}

int64_t Win32MainWindow::handle() const {
  return static_cast<int64_t>(reinterpret_cast<intptr_t>(window()));
}

void Win32MainWindow::requestAttention(bool wanted) {
  FLASHWINFO flash{};
  flash.cbSize = sizeof flash;
  flash.hwnd = window();
  // The caption and the taskbar button flash until told to stop, even after the user has
  // brought the window forward: the alarm rings until "СТОП".
  flash.dwFlags = wanted ? FLASHW_ALL | FLASHW_TIMER : FLASHW_STOP;
  FlashWindowEx(&flash);
}

bool Win32MainWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (routeToChild(message, wParam, lParam, result)) return true;
  switch (message) {
    case WM_ERASEBKGND: {
      if (!backgroundBrush()) return false;
      RECT client{};
      GetClientRect(window(), &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, backgroundBrush());
      result = 1;
      return true;
    }
    case WM_CLOSE:
      close();
      result = 0;
      return true;
    case WM_ENDSESSION:
      // The session ends without a close request, and the process with it once that returns:
      // the window closes now, so that the settings are saved as at any close.
      if (wParam) close();
      result = 0;
      return true;
    default:
      return false;
  }
}

// Closing is never refused. The window is hidden here and destroyed with the control, after
// the scheme has let go of every control inside it.
void Win32MainWindow::close() {
  if (isClosed_) return;
  isClosed_ = true;
  if (onClose_) onClose_();
  ShowWindow(window(), SW_HIDE);
  if (closed_) closed_();
}

}  // namespace zelmo::win32
