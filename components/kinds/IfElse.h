#pragma once
// Comparison: the value received (read as a real) against a fixed operand; True or False
// fires with the received value unchanged.

#include "components/core/Points.h"

namespace zelmo::kinds {

class IfElse {
 public:
  enum class Test { LessOrEqual, NotEqual };

  // inputs
  Input Compare{[&](Value& v) { compare(v); }};
  // outputs
  Output True;
  Output False;

  IfElse(Test test, double operand) : test_(test), operand_(operand) {}

  bool holds(double value) const {
    switch (test_) {
      case Test::LessOrEqual:
        return value <= operand_;
      case Test::NotEqual:
        return value != operand_;
    }
    return false;
  }

 private:
  void compare(const Value& value) { (holds(value.toReal()) ? True : False).fire(value); }

  Test test_;
  double operand_;
};

}  // namespace zelmo::kinds
