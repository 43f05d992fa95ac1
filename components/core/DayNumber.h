#pragma once
// The day number: the time scale of every moment the alarm compares. Day 1 is
// 1 January of year 1 of the proleptic Gregorian calendar; the fraction is the local
// time of day, milliseconds included.

#include "components/core/LocalTime.h"

namespace zelmo {

double dayNumber(const LocalTime& t);

}  // namespace zelmo
