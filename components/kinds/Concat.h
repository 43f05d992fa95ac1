#pragma once
// Joins two texts: each part from its data point, or from its own setting.

#include <string>

#include "components/core/Points.h"

namespace zelmo::kinds {

class Concat {
 public:
  // inputs
  Input Join{[&](Value& v) { join(v); }};
  // outputs
  Output Result;
  // data points
  DataIn First;
  DataIn Second;
  DataOut Text{[&] { return Value(text_); }};

  Concat(std::string first, std::string second)
      : first_(std::move(first)), second_(std::move(second)) {}

 private:
  void join(Value& run) {
    std::string a = readOperand(First, Value(first_), run).toText();
    std::string b = readOperand(Second, Value(second_), run).toText();
    text_ = a + b;
    Result.fire(Value(text_));
  }

  std::string first_;
  std::string second_;
  std::string text_;
};

}  // namespace zelmo::kinds
