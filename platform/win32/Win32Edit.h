#pragma once
// A one-line edit field; the countdown line shows in a read-only, centred one.

#include "platform/win32/NativeControl.h"

namespace zelmo::win32 {

class Win32Edit final : public WindowControl<platform::Control> {
 public:
  Win32Edit(platform::Container& parent, const platform::EditStyle& style);
  void setText(const std::string& text) override { applyText(text); }
};

}  // namespace zelmo::win32
