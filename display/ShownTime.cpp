/*
 * Pads the numbers through one helper and joins them into the two texts.
 */
#include "display/ShownTime.h"

namespace zelmo {

namespace {

std::string twoDigits(int value) {
  std::string digits = std::to_string(value);
  // Only 0 to 9 get the zero: 7 gives "07", while 2024 and negative values stay as they are.
  if (value >= 0 && value < 10) digits.insert(digits.begin(), '0');
  return digits;
}

}  // namespace

ShownTime shownTime(const LocalTime& t) {
  ShownTime shown;
  shown.date.append(twoDigits(t.day)).append(".").append(twoDigits(t.month)).append(".");
  shown.date.append(twoDigits(t.year));
  shown.time.append(" ").append(twoDigits(t.hour)).append(":").append(twoDigits(t.minute));
  shown.time.append(":").append(twoDigits(t.second));
  return shown;
}

}  // namespace zelmo
