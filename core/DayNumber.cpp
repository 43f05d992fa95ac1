#include "core/DayNumber.h"

#include <cmath>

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

constexpr long kMsPerDay = 86400000L;
constexpr double kFirstDay = 1.0;           // 1 January of year 1
constexpr double kPastLastDay = 3652060.0;  // 1 January of year 10000
constexpr long kDayOf1970 = 719163;         // 1 January 1970

// The civil date of a count of days from 1 January 1970, in eras of 400 years.
void setDate(long daysFrom1970, LocalTime& t) {
  const long z = daysFrom1970 + 719468;  // counted from 1 March of year 0
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long dayOfEra = z - era * 146097;
  const long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long shiftedMonth = (5 * dayOfYear + 2) / 153;  // 0 is March
  t.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  t.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  t.year = static_cast<int>(yearOfEra + era * 400 + (t.month <= 2 ? 1 : 0));
}

void setTimeOfDay(long ms, LocalTime& t) {
  t.hour = static_cast<int>(ms / 3600000L);
  t.minute = static_cast<int>(ms / 60000L % 60);
  t.second = static_cast<int>(ms / 1000L % 60);
  t.millisecond = static_cast<int>(ms % 1000L);
}

}  // namespace

double dayNumber(const LocalTime& t) {
  long y = t.year - 1;
  long whole = daysBeforeMonth(t.year, t.month) + t.day + y * 365 + y / 4 - y / 100 + y / 400;
  long ms = t.hour * 3600000L + t.minute * 60000L + t.second * 1000L + t.millisecond;
  return static_cast<double>(whole) + static_cast<double>(ms) / 86400000.0;
}

std::optional<LocalTime> localTimeAt(double dayNumber) {
  if (!(dayNumber >= kFirstDay && dayNumber < kPastLastDay)) return std::nullopt;
  long whole = static_cast<long>(std::floor(dayNumber));
  // The fraction of a moment keeps about nine decimals: a hair below the millisecond it
  // was formed from, so it is rounded, not cut.
  long ms = std::lround((dayNumber - static_cast<double>(whole)) * kMsPerDay);
  if (ms == kMsPerDay) {
    ++whole;
    ms = 0;
  }
  if (static_cast<double>(whole) >= kPastLastDay) return std::nullopt;
  LocalTime t;
  setDate(whole - kDayOf1970, t);
  setTimeOfDay(ms, t);
  return t;
}

}  // namespace zelmo
