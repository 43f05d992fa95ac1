/*
 * Reads the offset from localtime_r, zero when that fails.
 */
#include "platform/posix/LocalZone.h"

#include <time.h>

namespace zelmo::posix {

int64_t utcOffsetAt(int64_t instant) {
  // Rounds down before 1970 too: -1 ms is second -1.
  const int64_t seconds = instant >= 0 ? instant / 1000 : (instant - 999) / 1000;
  const time_t at = static_cast<time_t>(seconds);
  tm local{};
  if (!::localtime_r(&at, &local)) return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

}  // namespace zelmo::posix
