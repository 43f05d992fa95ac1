/*
 * Hosts child controls in a BUTTON-class window, routing messages to them before painting its own
 * background.
 */
#include "platform/win32/Win32GroupBox.h"

namespace zelmo::win32 {

Win32GroupBox::Win32GroupBox(platform::Container& parent)
    : WindowControl(createChildWindow(L"BUTTON", BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
                                      parent)) {}

bool Win32GroupBox::onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (routeToChild(message, wParam, lParam, result)) return true;
  // Without a brush, the erase message is left unhandled here.
  if (message != WM_ERASEBKGND || !backgroundBrush()) return false;
  RECT client{};
  GetClientRect(window(), &client);
  FillRect(reinterpret_cast<HDC>(wParam), &client, backgroundBrush());
  // Nonzero tells the system the background is already erased.
  result = 1;
  return true;
}

}  // namespace zelmo::win32
