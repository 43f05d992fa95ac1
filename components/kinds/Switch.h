#pragma once
// Two-value switch: Flip reverses the state, makes the value of the new state current and
// fires Changed with it. It starts off, with the off value current; that fires none.

#include "components/core/Points.h"

namespace zelmo::kinds {

class Switch {
 public:
  // inputs
  Input Flip{[&](zelmo::Value&) { flip(); }};
  // outputs
  Output Changed;
  // data points
  DataOut Value{[&] { return current(); }};

  Switch(zelmo::Value onValue, zelmo::Value offValue)
      : onValue_(std::move(onValue)), offValue_(std::move(offValue)) {}

 private:
  const zelmo::Value& current() const { return on_ ? onValue_ : offValue_; }
  void flip() {
    on_ = !on_;
    Changed.fire(current());
  }

  zelmo::Value onValue_;
  zelmo::Value offValue_;
  bool on_ = false;
};

}  // namespace zelmo::kinds
