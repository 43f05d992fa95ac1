#include "core/TimeLine.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace zelmo {

namespace {

constexpr int64_t kDayMs = 86400000;

// Days since 1970-01-01 of a civil date of the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The first instant in (from, to] whose offset is that of to, when from's is another: the
// moment the clock was changed.
int64_t changeBetween(int64_t from, int64_t to, const ZoneRules& offsetAt) {
  const int64_t after = offsetAt(to);
  while (to - from > 1) {
    const int64_t middle = from + (to - from) / 2;
    if (offsetAt(middle) == after)
      to = middle;
    else
      from = middle;
  }
  return to;
}

}  // namespace

int64_t localMs(const LocalTime& t) {
  const int64_t days =
      daysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day));
  return days * kDayMs + t.hour * 3600000LL + t.minute * 60000LL + t.second * 1000LL +
         t.millisecond;
}

LocalTime localTimeOfMs(int64_t ms) {
  const int64_t days = ms >= 0 ? ms / kDayMs : (ms - (kDayMs - 1)) / kDayMs;
  const int64_t rest = ms - days * kDayMs;
  const int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  LocalTime t;
  t.year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
  t.month = static_cast<int>(m);
  t.day = static_cast<int>(d);
  t.hour = static_cast<int>(rest / 3600000);
  t.minute = static_cast<int>(rest / 60000 % 60);
  t.second = static_cast<int>(rest / 1000 % 60);
  t.millisecond = static_cast<int>(rest % 1000);
  return t;
}

// A zone changes its offset at most once in two days: the offsets a day before and a day
// after are the only ones the local time can be shown with.
int64_t instantOf(const LocalTime& local, int64_t notBefore, const ZoneRules& offsetAt) {
  const int64_t ms = localMs(local);
  const int64_t before = offsetAt(ms - kDayMs), after = offsetAt(ms + kDayMs);
  std::vector<int64_t> instants;
  for (const int64_t offset : {before, after, offsetAt(ms)}) {
    const int64_t instant = ms - offset;
    if (offsetAt(instant) == offset &&
        std::find(instants.begin(), instants.end(), instant) == instants.end())
      instants.push_back(instant);
  }
  std::sort(instants.begin(), instants.end());
  for (const int64_t instant : instants)
    if (instant >= notBefore) return instant;
  if (!instants.empty()) return instants.back();
  // Skipped: the clock went from before the time to after it at once.
  const int64_t early = std::min(ms - before, ms - after), late = std::max(ms - before, ms - after);
  if (offsetAt(early) == offsetAt(late)) return ms - offsetAt(ms);
  return changeBetween(early, late, offsetAt);
}

double daysUntil(Moment moment, int64_t armedAt, int64_t now, const ZoneRules& offsetAt) {
  const std::optional<LocalTime> local = localTimeAt(moment.day);
  if (!local) return moment.daysAfter(Moment::of(localTimeOfMs(now + offsetAt(now))));
  const int64_t at = instantOf(*local, armedAt, offsetAt);
  // Both read on the clock as it will stand at the moment: the moment as it will be shown
  // (after a skipped hour, the first time after it), now as that clock would show it.
  const int64_t offset = offsetAt(at);
  const Moment shown =
      localMs(*local) == at + offset ? moment : Moment::of(localTimeOfMs(at + offset));
  return shown.daysAfter(Moment::of(localTimeOfMs(now + offset)));
}

}  // namespace zelmo
