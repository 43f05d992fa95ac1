/*
 * Turns a calendar date into a count of whole days and adds the time of day as a fraction of
 * 86400000 ms.
 */
#include "components/core/DayNumber.h"

namespace zelmo {

namespace {

bool isLeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysBeforeMonth(int year, int month) {
  static constexpr int kCumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  int days = kCumulative[(month - 1) % 12];
  if (month > 2 && isLeapYear(year)) ++days;
  return days;
}

}  // namespace

double dayNumber(const LocalTime& t) {
  // Finished years give their leap days here, daysBeforeMonth the current year's: 1 March 2024 is
  // 61 + 738395 + 505 - 20 + 5 = 738946.
  long y = t.year - 1;
  long whole = daysBeforeMonth(t.year, t.month) + t.day + y * 365 + y / 4 - y / 100 + y / 400;
  long ms = t.hour * 3600000L + t.minute * 60000L + t.second * 1000L + t.millisecond;
  return static_cast<double>(whole) + static_cast<double>(ms) / 86400000.0;
}

}  // namespace zelmo
