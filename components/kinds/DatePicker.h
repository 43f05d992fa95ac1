#pragma once
// A date or time picker; Value answers what it holds as a day number.

#include <memory>

#include "components/core/DayNumber.h"
#include "components/kinds/ControlPoints.h"
#include "components/kinds/Look.h"
#include "components/platform/Windows.h"

namespace zelmo::kinds {

class DatePicker : public ControlPoints {
 public:
  // data points
  DataOut Value{[&] { return zelmo::Value(dayNumber(picker_->value())); }};

  DatePicker(platform::Windows& windows, platform::Container& parent, const Look& look,
             platform::PickerKind kind)
      : DatePicker(windows.createPicker(parent, kind), look) {}

 private:
  DatePicker(std::unique_ptr<platform::Picker> picker, const Look& look)
      : ControlPoints(*picker), picker_(std::move(picker)) {
    applyLook(*picker_, look);
  }

  std::unique_ptr<platform::Picker> picker_;
};

}  // namespace zelmo::kinds
