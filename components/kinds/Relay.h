#pragma once
// Stored-value reader: when started, reads its data point (or falls back to its own value)
// and fires what it read.

#include "components/core/Points.h"

namespace zelmo::kinds {

class Relay {
 public:
  // inputs
  Input Do{[&](Value& v) { Result.fire(readOperand(Data, fallback_, v)); }};
  // outputs
  Output Result;
  // data points
  DataIn Data;

  explicit Relay(Value fallback = Value()) : fallback_(std::move(fallback)) {}

 private:
  Value fallback_;
};

}  // namespace zelmo::kinds
