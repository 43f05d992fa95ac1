/*
 * Tries an operand's sources in turn, the run last.
 */
#include "components/core/Points.h"

namespace zelmo {

Value readOperand(const DataIn& point, const Value& setting, Value& run) {
  if (point.isWired()) {
    Value answer = point.pull();
    // An answer taken here leaves the run whole for later operands.
    if (!answer.isBreak()) return answer.head();
  }
  if (setting.isSet() || run.isNull()) return setting;
  Value value = run.head();
  run.consumeHead();
  return value;
}

}  // namespace zelmo
