#pragma once
// A two-state indicator of which only the place and the colour show: an empty static text
// filled with its colour.

#include "platform/win32/NativeControl.h"

namespace zelmo::win32 {

class Win32Indicator final : public WindowControl<platform::Control> {
 public:
  explicit Win32Indicator(platform::Container& parent)
      : WindowControl(createChildWindow(L"STATIC", SS_NOPREFIX, 0, parent)) {}
};

}  // namespace zelmo::win32
