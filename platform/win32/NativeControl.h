#pragma once
// What every control does the same way on a native window: it owns its window, knows its
// colours and font, and answers the notifications that its parent passes on to it. Every
// window, of the system's classes and of the program's own, has its procedure replaced by
// the same one, which hands each message to the control and then to the class's own
// procedure, so one path reaches the control behind any window.

#include <algorithm>
#include <optional>
#include <string>

#include "platform/Controls.h"
#include "platform/win32/WinApi.h"

namespace zelmo::win32 {

class NativeControl {
 public:
  // The control behind a window made by that backend; null for any other window.
  static NativeControl* of(HWND window);
  // Passes the notifications that a container receives about one of its children (commands,
  // owner drawing, colours) on to that child. True when the child answered.
  static bool routeToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  virtual ~NativeControl();
  NativeControl(const NativeControl&) = delete;
  NativeControl& operator=(const NativeControl&) = delete;

  HWND window() const { return window_; }

  // A notification from the control's window to its parent (BN_CLICKED, LBN_SELCHANGE...).
  virtual void onCommand(WORD) {}
  virtual bool onDrawItem(const DRAWITEMSTRUCT&) { return false; }
  // The text and background colours for painting the control; null for the system's.
  HBRUSH colorsFor(HDC dc) const;

  // The monitor's dots per inch that the control is drawn for.
  UINT dpi() const { return dpi_; }
  // The window has moved to a monitor of other dots per inch: the control takes the font
  // and the place of its layout at the new resolution.
  virtual void changeDpi(UINT dpi);

 protected:
  explicit NativeControl(HWND window);

  // A message to the control's own window; true when it is handled and result is set.
  virtual bool onMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

  void applyBackground(platform::Color color);
  // The place inside the parent in pixels of the 96 dpi layout, kept for a change of monitor.
  void applyBounds(const platform::Rect& bounds);
  void applyFont(const platform::Font& font);
  void applyText(const std::string& text);
  void applyToolTip(const std::string& text);
  std::optional<platform::Color> background() const { return background_; }
  platform::Color textColor() const { return textColor_; }
  HBRUSH backgroundBrush() const { return brush_; }
  HFONT font() const { return font_; }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void detach();

  HWND window_;
  WNDPROC classProcedure_ = nullptr;
  std::optional<platform::Color> background_;
  HBRUSH brush_ = nullptr;
  platform::Color textColor_;
  HFONT font_ = nullptr;
  std::string text_;  // every window is made without text
  UINT dpi_;
  std::optional<platform::Rect> bounds_;
  std::optional<platform::Font> fontAsked_;
  HWND toolTip_ = nullptr;    // made with the first note
  std::wstring toolTipText_;  // the tool window keeps a pointer to it
};

// A child window of one of the system's classes (or of the backend's own), visible, inside
// the given container's window.
HWND createChildWindow(const wchar_t* windowClass, DWORD style, DWORD extendedStyle,
                       platform::Container& parent);
// The window of a container made by that backend; null for any other container.
HWND windowOf(platform::Container& container);
COLORREF toColorRef(platform::Color color);

template <class Interface>
class WindowControl : public Interface, public NativeControl {
 public:
  explicit WindowControl(HWND window) : NativeControl(window) {}

  void setBounds(const platform::Rect& bounds) override { applyBounds(bounds); }
  void setBackground(platform::Color color) override { applyBackground(color); }
  void setFont(const platform::Font& font) override { applyFont(font); }
  // Controls without a caption ignore it.
  void setText(const std::string&) override {}
  void raiseToTop() override {
    SetWindowPos(window(), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
  void setToolTip(const std::string& text) override { applyToolTip(text); }
  // The system's screen readers read each control's caption and tooltip; the names and
  // descriptions given for the Linux desktop's accessibility bus are not passed on here.
  void setAccessibleText(const std::string&, const std::string&) override {}
};

}  // namespace zelmo::win32
