#pragma once
// The alarm entry panel "Установить дату и время сигнала :": a date picker and a time picker
// side by side. set() latches the chosen day at the chosen time of day as the alarm moment;
// moment() is that moment until the next set(), and day 0 before the first.

#include "controls/DatePicker.h"
#include "controls/GroupBox.h"
#include "core/DayNumber.h"

namespace zelmo {

// The whole day of the date picker's value at the time of day of the time picker's value.
// The time of day keeps the decimals of a day that fifteen significant digits of the
// time's day number leave: nine for present-day dates, about a tenth of a millisecond.
Moment latchedMoment(Moment date, Moment time);

class AlarmEntryPanel {
 public:
  AlarmEntryPanel(platform::Windows& windows, platform::Container& parent);

  void set() { moment_ = latchedMoment(datePicker_.value(), timePicker_.value()); }
  Moment moment() const { return moment_; }

 private:
  controls::GroupBox box_;
  controls::DatePicker datePicker_;
  controls::DatePicker timePicker_;
  Moment moment_;
};

}  // namespace zelmo
