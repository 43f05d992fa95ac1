#pragma once
// The time source: the local date and time, read afresh at every pull, as a text filled
// from a template and as a day number with milliseconds.

#include <string>

#include "components/core/Points.h"
#include "components/platform/Services.h"

namespace zelmo::kinds {

class TimeSource {
 public:
  // data points
  DataOut Text{[&] { return Value(fill(format_, clock_.now())); }};
  DataOut Day{[&] { return Value(dayNumber()); }};

  TimeSource(const platform::Clock& clock, std::string format)
      : clock_(clock), format_(std::move(format)) {}

  // Y, M, W, D, h, m and s are replaced, in that order and at every occurrence, by the
  // year, month, weekday, day, hour, minute and second, with a leading 0 below 10.
  static std::string fill(const std::string& format, const LocalTime& t);

 private:
  double dayNumber() const;

  const platform::Clock& clock_;
  std::string format_;
};

}  // namespace zelmo::kinds
