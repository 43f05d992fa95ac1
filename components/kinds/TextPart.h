#pragma once
// String split at the first separator: Left fires with the text before it, then Right with
// all after it.

#include <string>

#include "components/core/Points.h"

namespace zelmo::kinds {

class TextPart {
 public:
  enum class Missing {
    FireNone,     // a text without the separator goes nowhere
    WholeIsLeft,  // the whole text is the left part, the right part is empty
  };

  // inputs
  Input Split{[&](Value& v) { split(v); }};
  // outputs
  Output Left;
  Output Right;
  // data points
  DataIn Text;

  TextPart(char separator, Missing missing) : separator_(separator), missing_(missing) {}

 private:
  void split(Value& run) {
    std::string text = readOperand(Text, Value(), run).toText();
    size_t at = text.find(separator_);
    if (at == std::string::npos) {
      if (missing_ == Missing::FireNone) return;
      Left.fire(Value(text));
      Right.fire(Value(std::string()));
      return;
    }
    Left.fire(Value(text.substr(0, at)));
    Right.fire(Value(text.substr(at + 1)));
  }

  char separator_;
  Missing missing_;
};

}  // namespace zelmo::kinds
