#pragma once
// The day number: the time scale of every moment the alarm compares. Day 1 is
// 1 January of year 1 of the proleptic Gregorian calendar; the fraction is the local
// time of day, milliseconds included.

#include <optional>

#include "components/core/LocalTime.h"

namespace zelmo {

double dayNumber(const LocalTime& t);

// The local date and time that a day number names, to the nearest millisecond; none
// for a number outside the years 1 to 9999.
std::optional<LocalTime> localTimeAt(double dayNumber);

}  // namespace zelmo
