#pragma once
// The time line the alarm counts on. An instant is a moment that is the same wherever the
// clock is: milliseconds since 1970-01-01 00:00 UTC. A local date and time becomes an instant
// by the rules of the time zone, given as the offset of local time from UTC in force at each
// instant; where summer time begins an hour of local times never happens, and where it ends
// one happens twice.

#include <cstdint>
#include <functional>

#include "core/DayNumber.h"
#include "core/LocalTime.h"

namespace zelmo {

// The offset of local time from UTC, in milliseconds, in force at an instant.
using ZoneRules = std::function<int64_t(int64_t instant)>;

// A local date and time as milliseconds counted from 1970-01-01 00:00 of the same clock, and
// back.
int64_t localMs(const LocalTime& t);
LocalTime localTimeOfMs(int64_t ms);

// The instant at which the local clock shows that date and time. In the hour skipped when
// the clock is put forward, the first instant after the gap; in the hour repeated when it is
// put back, the first of its two instants not before notBefore, or the later one when both
// lie before it.
int64_t instantOf(const LocalTime& local, int64_t notBefore, const ZoneRules& offsetAt);

// The days that will really pass from now until the alarm's moment, a local date and time,
// armed at the instant armedAt: a change of summer time between them counts as the hour it
// is. Without a change it is the moment's day number minus now's, to the last bit; a moment
// that names no date (day 0, which nothing has set) lies before every now.
double daysUntil(Moment moment, int64_t armedAt, int64_t now, const ZoneRules& offsetAt);

}  // namespace zelmo
