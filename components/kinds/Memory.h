#pragma once
// Holds one value: Set stores a copy of what arrives, Value answers it.

#include "components/core/Points.h"

namespace zelmo::kinds {

class Memory {
 public:
  // inputs
  Input Set{[&](zelmo::Value& v) { value_ = v.head(); }};
  // data points
  DataOut Value{[&] { return value_; }};

  explicit Memory(zelmo::Value initial = zelmo::Value()) : value_(std::move(initial)) {}

 private:
  zelmo::Value value_;
};

}  // namespace zelmo::kinds
