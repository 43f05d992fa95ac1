#pragma once
// The system's date and time picker: the short date with the full year and a drop-down
// calendar, or the time of day with spin buttons. Each kind gives its own part of the value;
// the other part is the moment the picker was made, to the whole second.

#include "platform/win32/NativeControl.h"

namespace zelmo::win32 {

class Win32Picker final : public WindowControl<platform::Picker> {
 public:
  Win32Picker(platform::Container& parent, platform::PickerField kind);
  LocalTime value() const override;

 private:
  platform::PickerField kind_;
  SYSTEMTIME created_{};
};

}  // namespace zelmo::win32
