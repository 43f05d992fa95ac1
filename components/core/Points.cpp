#include "components/core/Points.h"

namespace zelmo {

TData readOperand(const DataIn& point, const TData& setting, TData& run) {
  if (point.isWired()) {
    TData answer = point.pull();
    if (!answer.isBreak()) return answer.head();
  }
  if (setting.isSet() || run.isNull()) return setting;
  TData value = run.head();
  run.consumeHead();
  return value;
}

}  // namespace zelmo
