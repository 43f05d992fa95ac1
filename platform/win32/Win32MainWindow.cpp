#include "platform/win32/Win32MainWindow.h"

#include <vector>

#include "platform/win32/Dpi.h"
#include "platform/win32/TabChain.h"
#include "platform/win32/WindowClasses.h"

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

RECT clientRect(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  return rect;
}

// What the frame and caption add to the client area now, in the window's own pixels.
SIZE deviceFrame(HWND window) {
  const RECT outer = outerRect(window);
  const RECT client = clientRect(window);
  return {(outer.right - outer.left) - client.right, (outer.bottom - outer.top) - client.bottom};
}

void notifyChildren(HWND parent, UINT dpi) {
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM dpi) {
        if (NativeControl* control = NativeControl::of(child))
          control->changeDpi(static_cast<UINT>(dpi));
        return TRUE;
      },
      static_cast<LPARAM>(dpi));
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
  SetWindowPos(window(), nullptr, toDevice(left, dpi()), toDevice(top, dpi()), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The left and top edges stay where they are.
void Win32MainWindow::setOuterSize(int width, int height) {
  const SIZE frame = layoutFrame();
  clientWidth_ = std::max(0, width - static_cast<int>(frame.cx));
  clientHeight_ = std::max(0, height - static_cast<int>(frame.cy));
  resizeClient();
}

SIZE Win32MainWindow::layoutFrame() const {
  return frameSize(kStyle, kExtendedStyle, kDesignDpi);
}

void Win32MainWindow::resizeClient() {
  const SIZE frame = deviceFrame(window());
  const int width = toDevice(clientWidth_, dpi()) + static_cast<int>(frame.cx);
  const int height = toDevice(clientHeight_, dpi()) + static_cast<int>(frame.cy);
  SetWindowPos(window(), nullptr, 0, 0, std::max(1, width), std::max(1, height),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  keepTabChainInView(window());
}

int Win32MainWindow::outerWidth() const {
  return toLayout(clientRect(window()).right, dpi()) + static_cast<int>(layoutFrame().cx);
}

int Win32MainWindow::outerHeight() const {
  return toLayout(clientRect(window()).bottom, dpi()) + static_cast<int>(layoutFrame().cy);
}

void Win32MainWindow::setTopmost(bool topmost) {
  topmost_ = topmost;
  if (IsWindowVisible(window())) applyTopmost();
}

namespace {

std::vector<HWND> ownedWindows(HWND owner) {
  struct Search {
    HWND owner;
    std::vector<HWND> found;
  } search{owner, {}};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND candidate, LPARAM context) {
        auto* search = reinterpret_cast<Search*>(context);
        if (GetWindow(candidate, GW_OWNER) == search->owner) search->found.push_back(candidate);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return std::move(search.found);
}

bool hasTopmostStyle(HWND window) {
  return (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

}  // namespace

// The system takes the owned pop-ups (the date picker's hidden calendar among them) along
// with the window. Wine then puts the window after the last of them and, the next window
// not being topmost, leaves it not topmost. Where the window's style does not show the
// change, the pop-ups are let go for the window's own move and then follow it.
void Win32MainWindow::applyTopmost() {
  HWND after = topmost_ ? HWND_TOPMOST : HWND_NOTOPMOST;
  constexpr UINT kFlags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  SetWindowPos(window(), after, 0, 0, 0, 0, kFlags);
  if (hasTopmostStyle(window()) == topmost_) return;
  const std::vector<HWND> owned = ownedWindows(window());
  for (HWND popup : owned) SetWindowLongPtrW(popup, GWLP_HWNDPARENT, 0);
  SetWindowPos(window(), after, 0, 0, 0, 0, kFlags);
  for (HWND popup : owned) {
    SetWindowLongPtrW(popup, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(window()));
    SetWindowPos(popup, after, 0, 0, 0, 0, kFlags | SWP_NOOWNERZORDER);
  }
}

// The controls first, then the window's own client area at the new resolution, at the place
// that the system suggests.
void Win32MainWindow::changeDpi(UINT dpi) {
  WindowControl::changeDpi(dpi);
  notifyChildren(window(), dpi);
  resizeClient();
  if (hasProgramIcon_) setProgramIcon();
}

// The icons at the sizes of the monitor's dots per inch, made again on a change of monitor.
void Win32MainWindow::setProgramIcon() {
  hasProgramIcon_ = true;
  HINSTANCE program = GetModuleHandleW(nullptr);
  const int small = systemMetric(SM_CXSMICON, dpi());
  const int large = systemMetric(SM_CXICON, dpi());
  HANDLE smallIcon = LoadImageW(program, L"ICON0", IMAGE_ICON, small, small, LR_SHARED);
  HANDLE largeIcon = LoadImageW(program, L"ICON0", IMAGE_ICON, large, large, LR_SHARED);
  if (smallIcon)
    SendMessageW(window(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
  if (largeIcon) SendMessageW(window(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(largeIcon));
}

// The window itself keeps the keyboard focus: the first control would be the alarm date
// field, outside the small window.
void Win32MainWindow::show() {
  keepTabChainInView(window());
  ShowWindow(window(), SW_SHOWNORMAL);
  if (topmost_) applyTopmost();
  UpdateWindow(window());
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
    case WM_DPICHANGED: {
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      if (suggested)
        SetWindowPos(window(), nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      changeDpi(HIWORD(wParam));
      result = 0;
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

// Closing is never refused, and comes once however it is asked for. It may come inside a
// loop of the system's own, a menu's or a message box's, which dispatches the request and
// goes on: the menu is ended and the window destroyed, taking its message boxes with it, so
// that each such loop returns and the program's own loop sees the window gone. The controls
// outlive their windows and let go of them as they are destroyed.
void Win32MainWindow::close() {
  if (isClosed_) return;
  isClosed_ = true;
  if (onClose_) onClose_();
  EndMenu();
  DestroyWindow(window());
  if (closed_) closed_();
}

}  // namespace zelmo::win32
