#include "alarm/RemainingSplit.h"

namespace zelmo {

namespace {
constexpr auto kReal = kinds::Evaluator::ResultKind::Real;
}

RemainingSplit::RemainingSplit(const ErrorBox& errorBox)
    : wholeDays_("Trunc(%1)", 1, kReal, errorBox),
      daySeconds_("Frac(%1)*86400", 1, kReal, errorBox),
      wholeHours_("Trunc(%1/3600)", 1, kReal, errorBox),
      wholeMinutes_("Trunc((%1-%2*3600)/60)", 2, kReal, errorBox),
      wholeSeconds_("Trunc(%1-%2*3600-%3*60)", 3, kReal, errorBox) {
  connect(wholeDays_.Arg[0], Remaining);
  connect(wholeDays_.Result, daySeconds_.Calc);
  connect(daySeconds_.Arg[0], Remaining);
  connect(daySeconds_.Result, wholeHours_.Calc);
  connect(wholeHours_.Arg[0], daySeconds_.Value);
  connect(wholeHours_.Result, wholeMinutes_.Calc);
  connect(wholeMinutes_.Arg[0], daySeconds_.Value);
  connect(wholeMinutes_.Arg[1], wholeHours_.Value);
  connect(wholeMinutes_.Result, wholeSeconds_.Calc);
  connect(wholeSeconds_.Arg[0], daySeconds_.Value);
  connect(wholeSeconds_.Arg[1], wholeHours_.Value);
  connect(wholeSeconds_.Arg[2], wholeMinutes_.Value);
  connect(wholeSeconds_.Result, Done);
}

}  // namespace zelmo
