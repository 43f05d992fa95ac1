#include "platform/win32/Win32Label.h"

#include <string>

namespace zelmo::win32 {

namespace {

// One line that never wraps: a fixed label narrower than its text (the big time digits in a
// wider face) shows its middle, as a centred line does, rather than an empty first line.
DWORD labelStyle(const platform::LabelStyle& style) {
  return SS_NOPREFIX |
         (style.align == platform::Align::Center ? SS_CENTER | SS_CENTERIMAGE : SS_LEFTNOWORDWRAP);
}

// The width of the text in the label's font, and the height of a line, also for an empty
// text.
SIZE textExtent(HWND label, HFONT font) {
  const int length = GetWindowTextLengthW(label);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(label, text.data(), length + 1);
  SIZE extent{};
  HDC dc = GetDC(label);
  HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
  GetTextExtentPoint32W(dc, text.c_str(), length, &extent);
  TEXTMETRICW metrics{};
  if (GetTextMetricsW(dc, &metrics)) extent.cy = metrics.tmHeight;
  if (previous) SelectObject(dc, previous);
  ReleaseDC(label, dc);
  return extent;
}

}  // namespace

Win32Label::Win32Label(platform::Container& parent, const platform::LabelStyle& style)
    : WindowControl(createChildWindow(L"STATIC", labelStyle(style), 0, parent)),
      autoSize_(style.autoSize) {}

void Win32Label::setBounds(const platform::Rect& bounds) {
  WindowControl::setBounds(bounds);
  fitToText();
}

void Win32Label::setFont(const platform::Font& font) {
  WindowControl::setFont(font);
  fitToText();
}

void Win32Label::setText(const std::string& text) {
  applyText(text);
  fitToText();
}

void Win32Label::changeDpi(UINT dpi) {
  WindowControl::changeDpi(dpi);
  fitToText();
}

void Win32Label::fitToText() {
  if (!autoSize_) return;
  const SIZE extent = textExtent(window(), font());
  SetWindowPos(window(), nullptr, 0, 0, extent.cx, extent.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace zelmo::win32
