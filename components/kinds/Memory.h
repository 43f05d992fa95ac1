#pragma once
// Holds one value: Set stores a copy of what arrives, Value answers it.

#include "components/core/Points.h"

namespace zelmo {

class THIMemory {
 public:
  // inputs
  Input Set{[this](TData& v) { value_ = v.head(); }};
  // data points
  DataOut Value{[this] { return value_; }};

  explicit THIMemory(TData initial = TData()) : value_(std::move(initial)) {}

 private:
  TData value_;
};

}  // namespace zelmo
