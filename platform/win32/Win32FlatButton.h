#pragma once
// A flat button, drawn by the program: its own background, a one-pixel frame, a raised edge
// while the mouse is over it, a sunken edge while it is pressed, and its caption centred on
// one line in the font's colour.

#include <functional>

#include "platform/win32/NativeControl.h"

namespace zelmo::win32 {

class Win32FlatButton final : public WindowControl<platform::Button> {
 public:
  Win32FlatButton(platform::Container& parent, platform::Color frame);
  void setText(const std::string& caption) override { applyText(caption); }
  void onClick(std::function<void()> handler) override { onClick_ = std::move(handler); }
  void onCommand(WORD code) override;
  bool onDrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void setHot(bool hot);
  platform::Color face() const;
  // The edge is a layout pixel wide: as many of the monitor's pixels as its scale.
  void drawEdge(HDC dc, RECT inside, bool sunken, int pixel) const;

  platform::Color frame_;
  std::function<void()> onClick_;
  bool hot_ = false;
};

}  // namespace zelmo::win32
