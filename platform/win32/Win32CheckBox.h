#pragma once
// The system's check box, ticked and cleared by the user; the program's own changes stay
// silent.

#include <functional>

#include "platform/win32/NativeControl.h"

namespace zelmo::win32 {

class Win32CheckBox final : public WindowControl<platform::CheckBox> {
 public:
  explicit Win32CheckBox(platform::Container& parent);
  void setText(const std::string& caption) override { applyText(caption); }
  void onChange(std::function<void(int state)> handler) override { onChange_ = std::move(handler); }
  bool isChecked() const override;
  void setChecked(bool checked) override;
  void onCommand(WORD code) override;

 private:
  std::function<void(int)> onChange_;
};

}  // namespace zelmo::win32
