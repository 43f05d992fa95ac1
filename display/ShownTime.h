#pragma once
// The current time as the time panel shows it: the date "05.03.2024" underneath, and on top
// the time of day with the blank that leads it, " 07:08:09" (hours 0 to 23), each number
// with a leading 0 below 10.

#include <string>

#include "core/LocalTime.h"

namespace zelmo {

struct ShownTime {
  std::string date;
  std::string time;
};

ShownTime shownTime(const LocalTime& t);

}  // namespace zelmo
