#pragma once
// The remaining-time split: a real number of days left until the alarm becomes whole days,
// hours, minutes and seconds, by a chain of five evaluators, each started by the previous
// one's result. Counts are truncated, never rounded to the nearest second.

#include "components/core/Points.h"
#include "components/kinds/ErrorBox.h"
#include "components/kinds/THIMathParse.h"

namespace zelmo {

class TClassMultiElementEx_E3CED0 {
 public:
  // inputs
  Input Split{[this](TData& v) { wholeDays_.Calc(v); }};
  // outputs
  Output Done;  // the seconds count, once per Split
  // data points
  DataIn Remaining;  // real days; pulled by the first two steps of each Split
  DataOut Days{[this] { return wholeDays_.Value(); }};
  DataOut Hours{[this] { return wholeHours_.Value(); }};
  DataOut Minutes{[this] { return wholeMinutes_.Value(); }};
  DataOut Seconds{[this] { return wholeSeconds_.Value(); }};

  explicit TClassMultiElementEx_E3CED0(const ErrorBox& errorBox = {});

 private:
  THIMathParse wholeDays_;
  THIMathParse daySeconds_;  // the seconds of the part of a day that is left
  THIMathParse wholeHours_;
  THIMathParse wholeMinutes_;
  THIMathParse wholeSeconds_;
};

}  // namespace zelmo
