#pragma once
// A date or time picker; value() is the full local date and time it holds, as a moment.

#include "components/controls/Control.h"
#include "components/core/DayNumber.h"
#include "components/platform/Windows.h"

namespace zelmo::controls {

class DatePicker : public Control<platform::Picker> {
 public:
  DatePicker(platform::Windows& windows, platform::Container& parent, const Look& look,
             platform::PickerKind kind)
      : Control(windows.createPicker(parent, kind), look) {}

  Moment value() const { return Moment::of(native().value()); }
};

}  // namespace zelmo::controls
