#pragma once
// The day number: the time scale of every moment the alarm compares. Day 1 is
// 1 January of year 1 of the proleptic Gregorian calendar; the fraction is the local
// time of day, milliseconds included.

#include <optional>

#include "core/LocalTime.h"

namespace zelmo {

double dayNumber(const LocalTime& t);

// The local date and time that a day number names, to the nearest millisecond; none
// for a number outside the years 1 to 9999.
std::optional<LocalTime> localTimeAt(double dayNumber);

// A moment on the day-number scale. The moment that nothing has set yet is day 0, which
// lies before every date: an alarm armed with it rings at once.
struct Moment {
  double day = 0.0;

  static Moment of(const LocalTime& t) { return {dayNumber(t)}; }
  // The days from the other moment to this one; negative when this one lies before it.
  double daysAfter(Moment earlier) const { return day - earlier.day; }
  friend bool operator==(Moment, Moment) = default;
};

}  // namespace zelmo
