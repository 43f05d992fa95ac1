#pragma once
// The remaining-time split: a real number of days left until the alarm as whole days, hours,
// minutes and seconds. Each count is truncated toward zero, never rounded to the nearest
// second: a time a hair below a whole second counts the second below.

namespace zelmo {

struct RemainingSplit {
  int days = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;

  friend bool operator==(const RemainingSplit&, const RemainingSplit&) = default;
};

RemainingSplit splitRemaining(double remainingDays);

}  // namespace zelmo
