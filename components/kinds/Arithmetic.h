#pragma once
// Arithmetic on two operands read as reals; the result is fired and kept.

#include "components/core/Points.h"

namespace zelmo {

class THIMath {
 public:
  enum class Op { Subtract };

  // inputs
  Input Calc{[this](TData& v) { calc(v); }};
  // outputs
  Output Result;
  // data points
  DataIn Op1;
  DataIn Op2;
  DataOut Value{[this] { return TData(result_); }};

  explicit THIMath(Op op) : op_(op) {}

 private:
  void calc(TData& run) {
    double a = readOperand(Op1, TData(), run).toReal();
    double b = readOperand(Op2, TData(), run).toReal();
    switch (op_) {
      case Op::Subtract:
        result_ = a - b;
        break;
    }
    Result.fire(TData(result_));
  }

  Op op_;
  double result_ = 0.0;
};

}  // namespace zelmo
