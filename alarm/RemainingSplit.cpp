#include "alarm/RemainingSplit.h"

#include <cmath>

namespace zelmo {

namespace {

// A count within the days a calendar holds; the split is only asked for those.
int count(double whole) {
  constexpr double kLimit = 1e9;
  return static_cast<int>(std::fmax(-kLimit, std::fmin(kLimit, whole)));
}

}  // namespace

// The seconds of the part of a day that is left are worked out once, in double precision,
// and the hours, minutes and seconds are taken from them in turn; each step uses the counts
// that the steps before it have truncated.
RemainingSplit splitRemaining(double remainingDays) {
  const double days = std::trunc(remainingDays);
  const double daySeconds = (remainingDays - days) * 86400;
  const double hours = std::trunc(daySeconds / 3600);
  const double minutes = std::trunc((daySeconds - hours * 3600) / 60);
  const double seconds = std::trunc(daySeconds - hours * 3600 - minutes * 60);
  return {count(days), count(hours), count(minutes), count(seconds)};
}

}  // namespace zelmo
