#pragma once
// A control that the program paints itself (the seven-segment display), drawn off screen
// first so that a repaint every second does not flicker.

#include <functional>

#include "platform/win32/NativeControl.h"

namespace zelmo::win32 {

class Win32Painted final : public WindowControl<platform::Painted> {
 public:
  explicit Win32Painted(platform::Container& parent);
  void onPaint(std::function<void(platform::Canvas&)> painter) override;
  void repaint() override;

 private:
  bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void paint();

  std::function<void(platform::Canvas&)> painter_;
};

}  // namespace zelmo::win32
