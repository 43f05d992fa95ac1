#include "display/ShownTime.h"

namespace zelmo {

namespace {

std::string twoDigits(int value) {
  return value < 10 && value >= 0 ? "0" + std::to_string(value) : std::to_string(value);
}

}  // namespace

ShownTime shownTime(const LocalTime& t) {
  return {twoDigits(t.day) + "." + twoDigits(t.month) + "." + twoDigits(t.year),
          " " + twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second)};
}

}  // namespace zelmo
