#pragma once
// Arithmetic on two operands read as reals; the result is fired and kept.

#include "components/core/Points.h"

namespace zelmo::kinds {

class Arithmetic {
 public:
  enum class Op { Subtract };

  // inputs
  Input Calc{[&](zelmo::Value& v) { calc(v); }};
  // outputs
  Output Result;
  // data points
  DataIn Op1;
  DataIn Op2;
  DataOut Value{[&] { return zelmo::Value(result_); }};

  explicit Arithmetic(Op op) : op_(op) {}

 private:
  void calc(zelmo::Value& run) {
    double a = readOperand(Op1, zelmo::Value(), run).toReal();
    double b = readOperand(Op2, zelmo::Value(), run).toReal();
    switch (op_) {
      case Op::Subtract:
        result_ = a - b;
        break;
    }
    Result.fire(zelmo::Value(result_));
  }

  Op op_;
  double result_ = 0.0;
};

}  // namespace zelmo::kinds
