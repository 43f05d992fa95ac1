#pragma once
// The alarm entry panel "Установить дату и время сигнала :": a date picker and a time picker
// side by side. Set latches the chosen day at the chosen time of day as the alarm moment, a
// day number carried as text; Moment answers it until the next Set.

#include "components/core/Points.h"
#include "components/kinds/THIDatePicker.h"
#include "components/kinds/THIFormatStr.h"
#include "components/kinds/THIGroupBox.h"
#include "components/kinds/THIHub.h"
#include "components/kinds/THIMemory.h"
#include "components/kinds/THIStrPart.h"
#include "components/platform/Windows.h"

namespace zelmo {

class TClassChildGroupBox_E40808 {
 public:
  // inputs
  Input Set{[this](TData& v) { latch_.Event(v); }};
  // data points
  DataOut Moment{[this] { return moment_.Text(); }};  // empty text before the first Set

  TClassChildGroupBox_E40808(platform::Windows& windows, platform::Container& parent);

 private:
  THIGroupBox box_;
  THIDatePicker datePicker_;
  THIDatePicker timePicker_;
  THIHub latch_;
  THIStrPart dateText_;
  THIStrPart timeText_;
  THIMemory dateDigits_;
  THIMemory fractionDigits_;
  THIFormatStr moment_;
};

}  // namespace zelmo
