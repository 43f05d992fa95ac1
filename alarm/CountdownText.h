#pragma once
// The countdown text block: splits the remaining time into days, hours, minutes and seconds,
// words each count and joins the four texts with single spaces into the countdown line.
// A unit left out leaves both of its spaces in place; nothing is trimmed.

#include "alarm/TClassMultiElementEx_E3CED0.h"
#include "alarm/TClassMultiElementEx_E4C0E4.h"
#include "alarm/TClassMultiElementEx_E4F020.h"
#include "alarm/TClassMultiElementEx_E4FDB8.h"
#include "alarm/TClassMultiElementEx_E52D04.h"
#include "components/core/Points.h"
#include "components/kinds/ErrorBox.h"
#include "components/kinds/THIFormatStr.h"
#include "components/kinds/THIHub.h"

namespace zelmo {

class TClassMultiElementEx_DF23C4 {
 public:
  // inputs
  Input Refresh{[this](TData& v) { split_.Split(v); }};
  // outputs
  Output Text;  // the countdown line
  // data points
  DataIn Remaining;  // real days left until the alarm

  explicit TClassMultiElementEx_DF23C4(const ErrorBox& errorBox = {});

 private:
  TClassMultiElementEx_E3CED0 split_;
  THIHub afterSplit_;
  TClassMultiElementEx_E4F020 days_;
  TClassMultiElementEx_E52D04 hours_;
  TClassMultiElementEx_E4FDB8 minutes_;
  TClassMultiElementEx_E4C0E4 seconds_;
  THIFormatStr line_;
};

}  // namespace zelmo
