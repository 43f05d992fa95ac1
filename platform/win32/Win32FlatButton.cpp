#include "platform/win32/Win32FlatButton.h"

#include <algorithm>
#include <string>

#include "platform/win32/Dpi.h"

namespace zelmo::win32 {

namespace {

// The light and dark sides of an edge, from the button's own face.
COLORREF scaled(platform::Color face, int percent) {
  auto channel = [percent](int c) { return std::min(255, c * percent / 100); };
  return RGB(channel(platform::redOf(face)), channel(platform::greenOf(face)),
             channel(platform::blueOf(face)));
}

void fill(HDC dc, COLORREF color, const RECT& area) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

// A frame of that many pixels just inside the rectangle.
void frame(HDC dc, COLORREF color, const RECT& r, int pixel) {
  fill(dc, color, {r.left, r.top, r.right, r.top + pixel});
  fill(dc, color, {r.left, r.bottom - pixel, r.right, r.bottom});
  fill(dc, color, {r.left, r.top, r.left + pixel, r.bottom});
  fill(dc, color, {r.right - pixel, r.top, r.right, r.bottom});
}

std::wstring captionOf(HWND button) {
  const int length = GetWindowTextLengthW(button);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(button, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return text;
}

}  // namespace

Win32FlatButton::Win32FlatButton(platform::Container& parent, platform::Color frame)
    : WindowControl(createChildWindow(L"BUTTON", BS_OWNERDRAW | WS_TABSTOP, 0, parent)),
      frame_(frame) {}

void Win32FlatButton::onCommand(WORD code) {
  if (code == BN_CLICKED && onClick_) onClick_();
}

bool Win32FlatButton::onDrawItem(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  RECT all = item.rcItem;
  HBRUSH faceBrush = CreateSolidBrush(toColorRef(face()));
  FillRect(dc, &all, faceBrush);
  DeleteObject(faceBrush);
  const int pixel = std::max(1, toDevice(1, dpi()));
  frame(dc, toColorRef(frame_), all, pixel);

  RECT inside{all.left + pixel, all.top + pixel, all.right - pixel, all.bottom - pixel};
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  if (pressed || hot_) drawEdge(dc, inside, pressed, pixel);

  // A pressed caption moves down and right by a pixel, as if pushed in.
  RECT caption = inside;
  if (pressed) OffsetRect(&caption, pixel, pixel);
  HGDIOBJ previousFont = font() ? SelectObject(dc, font()) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, toColorRef(textColor()));
  const std::wstring text = captionOf(window());
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &caption,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (previousFont) SelectObject(dc, previousFont);

  if (item.itemState & ODS_FOCUS) {
    RECT focus{inside.left + pixel, inside.top + pixel, inside.right - pixel,
               inside.bottom - pixel};
    DrawFocusRect(dc, &focus);
  }
  return true;
}

// Its own colour; the system's button face until it is given one.
platform::Color Win32FlatButton::face() const {
  const COLORREF system = GetSysColor(COLOR_BTNFACE);
  return background().value_or(
      platform::rgb(GetRValue(system), GetGValue(system), GetBValue(system)));
}

// Light above and left, dark below and right for a raised edge; the other way when sunken.
void Win32FlatButton::drawEdge(HDC dc, RECT inside, bool sunken, int pixel) const {
  const COLORREF light = scaled(face(), 160);
  const COLORREF dark = scaled(face(), 50);
  const COLORREF upperLeft = sunken ? dark : light;
  const COLORREF lowerRight = sunken ? light : dark;
  fill(dc, upperLeft, {inside.left, inside.top, inside.right, inside.top + pixel});
  fill(dc, upperLeft, {inside.left, inside.top, inside.left + pixel, inside.bottom});
  fill(dc, lowerRight, {inside.left, inside.bottom - pixel, inside.right, inside.bottom});
  fill(dc, lowerRight, {inside.right - pixel, inside.top, inside.right, inside.bottom});
}

bool Win32FlatButton::onMessage(UINT message, WPARAM, LPARAM, LRESULT&) {
  switch (message) {
    case WM_MOUSEMOVE:
      setHot(true);
      return false;
    case WM_MOUSELEAVE:
      setHot(false);
      return false;
    default:
      return false;
  }
}

// The system tells when the mouse leaves only once asked to, after each entry.
void Win32FlatButton::setHot(bool hot) {
  if (hot == hot_) return;
  hot_ = hot;
  if (hot) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window(), 0};
    TrackMouseEvent(&track);
  }
  InvalidateRect(window(), nullptr, FALSE);
}

}  // namespace zelmo::win32
