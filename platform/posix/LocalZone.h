#pragma once
// The local time zone of the system (TZ, or /etc/localtime) and its rules, summer time
// included.

#include <cstdint>

namespace zelmo::posix {

// The offset of local time from UTC, in milliseconds, in force at an instant (milliseconds
// since 1970-01-01 00:00 UTC). A changed TZ counts once tzset() has been called.
int64_t utcOffsetAt(int64_t instant);

}  // namespace zelmo::posix
