#pragma once
// Stored-value reader: when started, reads its data point (or falls back to its own value)
// and fires what it read.

#include "components/core/Points.h"

namespace zelmo {

class THIDoData {
 public:
  // inputs
  Input Do{[this](TData& v) { Result.fire(readOperand(Data, fallback_, v)); }};
  // outputs
  Output Result;
  // data points
  DataIn Data;

  explicit THIDoData(TData fallback = TData()) : fallback_(std::move(fallback)) {}

 private:
  TData fallback_;
};

}  // namespace zelmo
