#pragma once
// Two-value switch: Flip reverses the state, makes the value of the new state current and
// fires Changed with it. It starts off, with the off value current; that fires nothing.

#include "components/core/Points.h"

namespace zelmo {

class THISwitch {
 public:
  // inputs
  Input Flip{[this](TData&) { flip(); }};
  // outputs
  Output Changed;
  // data points
  DataOut Value{[this] { return current(); }};

  THISwitch(TData onValue, TData offValue)
      : onValue_(std::move(onValue)), offValue_(std::move(offValue)) {}

 private:
  const TData& current() const { return on_ ? onValue_ : offValue_; }
  void flip() {
    on_ = !on_;
    Changed.fire(current());
  }

  TData onValue_;
  TData offValue_;
  bool on_ = false;
};

}  // namespace zelmo
