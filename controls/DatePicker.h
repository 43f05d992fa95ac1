#pragma once
// A date or time picker; value() is the full local date and time it holds, as a moment.

#include "controls/Control.h"
#include "core/DayNumber.h"
#include "platform/Windows.h"

namespace zelmo::controls {

class DatePicker : public Control<platform::Picker> {
 public:
  DatePicker(platform::Windows& windows, platform::Container& parent, const Look& look,
             platform::PickerField kind)
      : Control(windows.createPicker(parent, kind), look) {}

  Moment value() const { return Moment::of(native().value()); }
};

}  // namespace zelmo::controls
