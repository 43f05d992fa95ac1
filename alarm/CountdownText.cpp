/*
 * Splits the remaining days once and words each count in turn: 1.5 days gives "1 день 12 часов  0
 * секунд".
 */
#include "alarm/CountdownText.h"

#include "alarm/QuantityWords.h"
#include "alarm/RemainingSplit.h"

namespace zelmo {

std::string countdownText(double remainingDays) {
  const RemainingSplit left = splitRemaining(remainingDays);
  return DayWords.text(left.days) + " " + HourWords.text(left.hours) + " " +
         MinuteWords.text(left.minutes) + " " + SecondWords.text(left.seconds);
}

}  // namespace zelmo
