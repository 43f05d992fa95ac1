#include "core/DayNumber.h"

#include <chrono>
#include <cmath>

namespace zelmo {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr long kMsPerDay = 86400000L;
constexpr double kFirstDay = 1.0;           // 1 January of year 1
constexpr double kPastLastDay = 3652060.0;  // 1 January of year 10000
// The day before day 1, so that a day's number is its distance from it.
constexpr sys_days kDayZero = sys_days{std::chrono::year{1} / std::chrono::January / 1} - days{1};

// The date's day; a day of the month past its end (31 February) runs on into the next.
sys_days dateOf(const LocalTime& t) {
  const std::chrono::year_month month =
      std::chrono::year{t.year} / std::chrono::January + std::chrono::months{t.month - 1};
  return sys_days{month / 1} + days{t.day - 1};
}

void setDate(sys_days date, LocalTime& t) {
  const std::chrono::year_month_day civil{date};
  t.year = static_cast<int>(civil.year());
  t.month = static_cast<int>(static_cast<unsigned>(civil.month()));
  t.day = static_cast<int>(static_cast<unsigned>(civil.day()));
}

void setTimeOfDay(long ms, LocalTime& t) {
  t.hour = static_cast<int>(ms / 3600000L);
  t.minute = static_cast<int>(ms / 60000L % 60);
  t.second = static_cast<int>(ms / 1000L % 60);
  t.millisecond = static_cast<int>(ms % 1000L);
}

}  // namespace

double dayNumber(const LocalTime& t) {
  const long whole = (dateOf(t) - kDayZero).count();
  const long ms = t.hour * 3600000L + t.minute * 60000L + t.second * 1000L + t.millisecond;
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
  setDate(kDayZero + days{whole}, t);
  setTimeOfDay(ms, t);
  return t;
}

}  // namespace zelmo
