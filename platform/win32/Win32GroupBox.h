#pragma once
// A group box that holds controls: the system's group box, whose children's notifications
// it passes on to them as the main window does, and whose inside it fills with its colour.

#include "platform/win32/NativeControl.h"

namespace zelmo::win32 {

class Win32GroupBox final : public WindowControl<platform::Container> {
 public:
  explicit Win32GroupBox(platform::Container& parent);
  void setText(const std::string& caption) override { applyText(caption); }

 private:
  bool onMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace zelmo::win32
