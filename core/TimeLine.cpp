#include "core/TimeLine.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace zelmo {

namespace {

constexpr int64_t kDayMs = 86400000;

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

// Local times as milliseconds since 1970-01-01 on the proleptic Gregorian calendar, and back.
int64_t localMs(const LocalTime& t) {
  using namespace std::chrono;
  const sys_days date{year{t.year} / month{static_cast<unsigned>(t.month)} /
                      day{static_cast<unsigned>(t.day)}};
  return int64_t{date.time_since_epoch().count()} * kDayMs + t.hour * 3600000LL +
         t.minute * 60000LL + t.second * 1000LL + t.millisecond;
}

LocalTime localTimeOfMs(int64_t ms) {
  using namespace std::chrono;
  const sys_time<milliseconds> moment{milliseconds{ms}};
  const sys_days date = floor<days>(moment);
  const year_month_day civil{date};
  const int64_t rest = (moment - date).count();
  LocalTime t;
  t.year = static_cast<int>(civil.year());
  t.month = static_cast<int>(static_cast<unsigned>(civil.month()));
  t.day = static_cast<int>(static_cast<unsigned>(civil.day()));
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
