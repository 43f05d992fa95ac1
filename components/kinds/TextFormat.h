#pragma once
// Text formatter: a mask with placeholders "%1".."%n", filled with its arguments written as
// text. "%%" stands for "%"; a placeholder directly followed by a further digit is not a
// shorter one. The result is fired and kept for the data point.

#include <string>
#include <vector>

#include "components/core/Points.h"

namespace zelmo::kinds {

class TextFormat {
 public:
  // inputs
  Input Format{[&](Value& v) { format(v); }};
  // outputs
  Output Result;
  // data points
  std::vector<DataIn> Arg;  // %1 is Arg[0]
  DataOut Text{[&] { return Value(text_); }};

  TextFormat(std::string mask, int arguments)
      : Arg(static_cast<size_t>(arguments)), mask_(std::move(mask)) {}

  // The mask filled with the given argument texts.
  static std::string fill(const std::string& mask, const std::vector<std::string>& args);

 private:
  void format(Value& run);

  std::string mask_;
  std::string text_;
};

}  // namespace zelmo::kinds
