#pragma once
// The system's push button.

#include <functional>

#include "platform/win32/NativeControl.h"

namespace zelmo::win32 {

class Win32PushButton final : public WindowControl<platform::Button> {
 public:
  explicit Win32PushButton(platform::Container& parent);
  void setText(const std::string& caption) override { applyText(caption); }
  void onClick(std::function<void()> handler) override { onClick_ = std::move(handler); }
  void onCommand(WORD code) override;

 private:
  std::function<void()> onClick_;
};

}  // namespace zelmo::win32
