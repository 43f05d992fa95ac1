#pragma once
// Joins two texts: each part from its data point, or from its own setting.

#include <string>

#include "components/core/Points.h"

namespace zelmo {

class THIStrCat {
 public:
  // inputs
  Input Join{[this](TData& v) { join(v); }};
  // outputs
  Output Result;
  // data points
  DataIn First;
  DataIn Second;
  DataOut Text{[this] { return TData(text_); }};

  THIStrCat(std::string first, std::string second)
      : first_(std::move(first)), second_(std::move(second)) {}

 private:
  void join(TData& run) {
    std::string a = readOperand(First, TData(first_), run).toText();
    std::string b = readOperand(Second, TData(second_), run).toText();
    text_ = a + b;
    Result.fire(TData(text_));
  }

  std::string first_;
  std::string second_;
  std::string text_;
};

}  // namespace zelmo
