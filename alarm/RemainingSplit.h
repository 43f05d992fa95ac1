#pragma once
// The remaining-time split: a real number of days left until the alarm becomes whole days,
// hours, minutes and seconds, by a chain of five evaluators, each started by the previous
// one's result. Counts are truncated, never rounded to the nearest second.

#include "components/core/Points.h"
#include "components/kinds/ErrorBox.h"
#include "components/kinds/Evaluator.h"

namespace zelmo {

class RemainingSplit {
 public:
  // inputs
  Input Split{[&](Value& v) { wholeDays_.Calc(v); }};
  // outputs
  Output Done;  // the seconds count, once per Split
  // data points
  DataIn Remaining;  // real days; pulled by the first two steps of each Split
  DataOut Days{[&] { return wholeDays_.Value(); }};
  DataOut Hours{[&] { return wholeHours_.Value(); }};
  DataOut Minutes{[&] { return wholeMinutes_.Value(); }};
  DataOut Seconds{[&] { return wholeSeconds_.Value(); }};

  explicit RemainingSplit(const ErrorBox& errorBox = {});

 private:
  kinds::Evaluator wholeDays_;
  kinds::Evaluator daySeconds_;  // the seconds of the part of a day that is left
  kinds::Evaluator wholeHours_;
  kinds::Evaluator wholeMinutes_;
  kinds::Evaluator wholeSeconds_;
};

}  // namespace zelmo
