/*
 * Builds the date and time pickers inside the group box and joins their values into one alarm
 * moment: the whole day comes from the date, the fraction from the time, rounded to the decimals
 * its own day number leaves room for.
 */
#include "alarm/AlarmEntryPanel.h"

#include <cmath>

#include "controls/Palette.h"

namespace zelmo {

using namespace palette;

namespace {

constexpr int kSignificantDigits = 15;

// The digits of a whole day number before its point.
int wholeDigits(double whole) {
  // Starts at one, so day 0 counts as one digit.
  int digits = 1;
  for (double rest = std::fabs(whole); rest >= 10.0; rest /= 10.0) ++digits;
  return digits;
}

}  // namespace

Moment latchedMoment(Moment date, Moment time) {
  const double day = std::trunc(date.day);
  const double timeDay = std::trunc(time.day);
  // A time of 739000.75 has six whole digits, so nine decimals stay and the scale is 1e9; the max
  // keeps the count from going negative.
  const int decimals = std::max(0, kSignificantDigits - wholeDigits(timeDay));
  const double scale = std::pow(10.0, decimals);
  const double fraction = std::round((time.day - timeDay) * scale) / scale;
  return {day + fraction};
}

AlarmEntryPanel::AlarmEntryPanel(platform::Windows& windows, platform::Container& parent)
    : box_(windows, parent,
           {{208, 60, 197, 42}, kLightBlue, regular8(), "Установить дату и время сигнала :"}),
      datePicker_(windows, box_.container(), {{9, 14, 90, 21}, kPaleGreen, bold8(), ""},
                  platform::PickerField::Date),
      timePicker_(windows, box_.container(), {{104, 14, 80, 21}, kPaleGreen, bold8(), ""},
                  platform::PickerField::Time) {
  datePicker_.describe("Дата сигнала", "День, в который зазвонит будильник.");
  timePicker_.describe("Время сигнала", "Время, в которое зазвонит будильник.");
}

}  // namespace zelmo
