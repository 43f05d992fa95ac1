#include "platform/win32/Win32Painted.h"

#include "platform/win32/GdiCanvas.h"
#include "platform/win32/WindowClasses.h"

namespace zelmo::win32 {

namespace {

HWND createPaintedWindow(platform::Container& parent) {
  registerWindowClasses();
  return createChildWindow(kPaintedClass, 0, 0, parent);
}

}  // namespace

Win32Painted::Win32Painted(platform::Container& parent)
    : WindowControl(createPaintedWindow(parent)) {}

void Win32Painted::onPaint(std::function<void(platform::Canvas&)> painter) {
  painter_ = std::move(painter);
  repaint();
}

// Painting waits for the loop, so several changes in one tick paint once.
void Win32Painted::repaint() {
  InvalidateRect(window(), nullptr, FALSE);
}

bool Win32Painted::onMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
  switch (message) {
    case WM_ERASEBKGND:
      result = 1;  // the paint covers every pixel
      return true;
    case WM_PAINT:
      paint();
      result = 0;
      return true;
    default:
      return false;
  }
}

void Win32Painted::paint() {
  PAINTSTRUCT paint{};
  HDC screen = BeginPaint(window(), &paint);
  RECT client{};
  GetClientRect(window(), &client);
  const int width = client.right;
  const int height = client.bottom;
  if (width > 0 && height > 0) {
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    FillRect(memory, &client,
             backgroundBrush() ? backgroundBrush() : GetSysColorBrush(COLOR_BTNFACE));
    GdiCanvas canvas(memory, width, height, dpi());
    if (painter_) painter_(canvas);
    BitBlt(screen, 0, 0, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
  }
  EndPaint(window(), &paint);
}

}  // namespace zelmo::win32
