#pragma once
// The countdown text block: splits the remaining time into days, hours, minutes and seconds,
// words each count and joins the four texts with single spaces into the countdown line.
// A unit left out leaves both of its spaces in place; none is trimmed.

#include "alarm/DayWords.h"
#include "alarm/HourWords.h"
#include "alarm/MinuteWords.h"
#include "alarm/RemainingSplit.h"
#include "alarm/SecondWords.h"
#include "components/core/Points.h"
#include "components/kinds/ErrorBox.h"
#include "components/kinds/FanOut.h"
#include "components/kinds/TextFormat.h"

namespace zelmo {

class CountdownText {
 public:
  // inputs
  Input Refresh{[&](Value& v) { split_.Split(v); }};
  // outputs
  Output Text;  // the countdown line
  // data points
  DataIn Remaining;  // real days left until the alarm

  explicit CountdownText(const ErrorBox& errorBox = {});

 private:
  RemainingSplit split_;
  kinds::FanOut afterSplit_;
  DayWords days_;
  HourWords hours_;
  MinuteWords minutes_;
  SecondWords seconds_;
  kinds::TextFormat line_;
};

}  // namespace zelmo
