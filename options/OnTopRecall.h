#pragma once
// Brings back the remembered on-top option at start-up: when the option read through Option
// is on (read as an integer, not 0), Tick fires 1 for the on-top box and then OnTop fires 1
// for the on-top tool; when it is off none happens, as the box starts cleared and the
// window in the normal order. Afterwards the box's changes keep the option in step.

#include "components/core/Points.h"

namespace zelmo {

class OnTopRecall {
 public:
  // inputs
  Input Recall{[&](Value& v) { recall(v); }};
  // outputs
  Output Tick;   // 0: the on-top box's Check
  Output OnTop;  // 1: the on-top tool's SetOnTop
  // data points
  DataIn Option;  // the settings variable "поверх всех окон"

 private:
  void recall(Value& run) {
    if (readOperand(Option, Value(0), run).toInteger() == 0) return;
    Tick.fire(Value(1));
    OnTop.fire(Value(1));
  }
};

}  // namespace zelmo
