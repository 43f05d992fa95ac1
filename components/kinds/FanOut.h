#pragma once
// Fan-out point: its input fires outputs 0..n-1 in ascending order, each with its own
// copy of the value, so a target that consumes the chain leaves the next one untouched.

#include <vector>

#include "components/core/Points.h"

namespace zelmo::kinds {

class FanOut {
 public:
  // inputs
  Input Event{[&](Value& v) { fanOut(v); }};
  // outputs
  std::vector<Output> Out;

  explicit FanOut(int outputs) : Out(static_cast<size_t>(outputs)) {}

 private:
  void fanOut(const Value& value) {
    for (const Output& out : Out) out.fire(value);
  }
};

}  // namespace zelmo::kinds
