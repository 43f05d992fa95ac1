#pragma once
// The alarm entry panel "Установить дату и время сигнала :": a date picker and a time picker
// side by side. Set latches the chosen day at the chosen time of day as the alarm moment, a
// day number carried as text; Moment answers it until the next Set.

#include "components/core/Points.h"
#include "components/kinds/DatePicker.h"
#include "components/kinds/FanOut.h"
#include "components/kinds/GroupBox.h"
#include "components/kinds/Memory.h"
#include "components/kinds/TextFormat.h"
#include "components/kinds/TextPart.h"
#include "components/platform/Windows.h"

namespace zelmo {

class AlarmEntryPanel {
 public:
  // inputs
  Input Set{[&](Value& v) { latch_.Event(v); }};
  // data points
  DataOut Moment{[&] { return moment_.Text(); }};  // empty text before the first Set

  AlarmEntryPanel(platform::Windows& windows, platform::Container& parent);

 private:
  kinds::GroupBox box_;
  kinds::DatePicker datePicker_;
  kinds::DatePicker timePicker_;
  kinds::FanOut latch_;
  kinds::TextPart dateText_;
  kinds::TextPart timeText_;
  kinds::Memory dateDigits_;
  kinds::Memory fractionDigits_;
  kinds::TextFormat moment_;
};

}  // namespace zelmo
