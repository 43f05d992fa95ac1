#include "components/platform/win32/Win32FlatButton.h"

#include <algorithm>
#include <string>

namespace zelmo::win32 {

namespace {

// The light and dark sides of an edge, from the button's own face.
COLORREF scaled(platform::Color face, int percent) {
  auto channel = [percent](int c) { return std::min(255, c * percent / 100); };
  return RGB(channel(platform::redOf(face)), channel(platform::greenOf(face)),
             channel(platform::blueOf(face)));
}

void drawLine(HDC dc, COLORREF color, POINT from, POINT to) {
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  HGDIOBJ previous = SelectObject(dc, pen);
  MoveToEx(dc, from.x, from.y, nullptr);
  LineTo(dc, to.x, to.y);
  SelectObject(dc, previous);
  DeleteObject(pen);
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
  HBRUSH frameBrush = CreateSolidBrush(toColorRef(frame_));
  FrameRect(dc, &all, frameBrush);
  DeleteObject(frameBrush);

  RECT inside{all.left + 1, all.top + 1, all.right - 1, all.bottom - 1};
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  if (pressed || hot_) drawEdge(dc, inside, pressed);

  // A pressed caption moves down and right by a pixel, as if pushed in.
  RECT caption = inside;
  if (pressed) OffsetRect(&caption, 1, 1);
  HGDIOBJ previousFont = font() ? SelectObject(dc, font()) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, toColorRef(textColor()));
  const std::wstring text = captionOf(window());
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &caption,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (previousFont) SelectObject(dc, previousFont);

  if (item.itemState & ODS_FOCUS) {
    RECT focus{inside.left + 1, inside.top + 1, inside.right - 1, inside.bottom - 1};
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
void Win32FlatButton::drawEdge(HDC dc, RECT inside, bool sunken) const {
  const COLORREF light = scaled(face(), 160);
  const COLORREF dark = scaled(face(), 50);
  const POINT topLeft{inside.left, inside.top};
  const POINT topRight{inside.right - 1, inside.top};
  const POINT bottomLeft{inside.left, inside.bottom - 1};
  const POINT bottomRight{inside.right - 1, inside.bottom - 1};
  drawLine(dc, sunken ? dark : light, topLeft, {topRight.x + 1, topRight.y});
  drawLine(dc, sunken ? dark : light, topLeft, {bottomLeft.x, bottomLeft.y + 1});
  drawLine(dc, sunken ? light : dark, bottomLeft, {bottomRight.x + 1, bottomRight.y});
  drawLine(dc, sunken ? light : dark, topRight, {bottomRight.x, bottomRight.y + 1});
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
