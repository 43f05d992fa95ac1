#include "alarm/AlarmEntryPanel.h"

#include "components/kinds/Palette.h"

namespace zelmo {

using namespace palette;

// The moment is put together as text, not by arithmetic: the date picker's value written as
// text gives the digits before its point, the time picker's value the digits after its
// point, so the moment reads as the whole day of the one plus the time of day of the other,
// at the resolution that fifteen significant digits leave for the fraction.
AlarmEntryPanel::AlarmEntryPanel(platform::Windows& windows, platform::Container& parent)
    : box_(windows, parent,
           {{208, 60, 197, 42}, kLightBlue, regular8(), "Установить дату и время сигнала :"}),
      datePicker_(windows, box_.container(), {{9, 14, 90, 21}, kPaleGreen, bold8(), ""},
                  platform::PickerKind::Date),
      timePicker_(windows, box_.container(), {{104, 14, 80, 21}, kPaleGreen, bold8(), ""},
                  platform::PickerKind::Time),
      latch_(3),
      dateText_('.', kinds::TextPart::Missing::WholeIsLeft),
      timeText_('.', kinds::TextPart::Missing::WholeIsLeft),
      moment_("%1.%2", 2) {
  connect(latch_.Out[0], dateText_.Split);
  connect(latch_.Out[1], timeText_.Split);
  connect(latch_.Out[2], moment_.Format);
  connect(dateText_.Text, datePicker_.Value);
  connect(dateText_.Left, dateDigits_.Set);
  connect(timeText_.Text, timePicker_.Value);
  connect(timeText_.Right, fractionDigits_.Set);  // empty when the time has no fraction
  connect(moment_.Arg[0], dateDigits_.Value);
  connect(moment_.Arg[1], fractionDigits_.Value);
}

}  // namespace zelmo
