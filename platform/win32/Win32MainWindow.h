#pragma once
// The program's one top-level window: a fixed single frame with caption, system menu and
// minimise box, no maximise box, and a taskbar entry. Its size is the outer size, frame and
// caption included, as the system measures windows anyway; sizes and places are those of
// the 96 dpi layout, and the client area grows with the monitor's dots per inch, the frame
// being the system's at that resolution.

#include <functional>

#include "platform/win32/NativeControl.h"

namespace zelmo::win32 {

class Win32MainWindow final : public WindowControl<platform::MainWindow> {
 public:
  // closed: told once, when the window has closed or is destroyed unclosed.
  explicit Win32MainWindow(std::function<void()> closed);
  ~Win32MainWindow() override;

  void setBounds(const platform::Rect& bounds) override;
  void setText(const std::string& caption) override { applyText(caption); }

  void setPosition(int left, int top) override;
  void setOuterSize(int width, int height) override;
  int outerWidth() const override;
  int outerHeight() const override;
  void setProgramIcon() override;
  void show() override;
  void onClose(std::function<void()> handler) override { onClose_ = std::move(handler); }
  // The taskbar button flashes until false: FlashWindowEx, the way a ringing window asks.
  void requestAttention(bool wanted) override;
  // Not passed on: the program gives the system's screen readers no object of its own.
  void announce(const std::string&) override {}

  // "Поверх всех окон": kept while the window is hidden and made when it shows, as the
  // system puts a hidden window's owned pop-ups above it.
  void setTopmost(bool topmost) override;
  // The system keeps a topmost window above the others: there is nothing to note.
  void onStackingNote(std::function<void(const std::string&)>) override {}
  void changeDpi(UINT dpi) override;

 private:
  bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void close();
  void applyTopmost();
  // The client area of the layout: the outer size less the frame at 96 dpi.
  SIZE layoutFrame() const;
  void resizeClient();

  std::function<void()> closed_;
  std::function<void()> onClose_;
  bool isClosed_ = false;
  bool topmost_ = false;
  bool hasProgramIcon_ = false;
  int clientWidth_ = 0;  // in pixels of the layout
  int clientHeight_ = 0;
};

}  // namespace zelmo::win32
