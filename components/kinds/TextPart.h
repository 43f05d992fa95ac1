#pragma once
// String split at the first separator: Left fires with the text before it, then Right with
// everything after it.

#include <string>

#include "components/core/Points.h"

namespace zelmo {

class THIStrPart {
 public:
  enum class Missing {
    FireNothing,  // a text without the separator goes nowhere
    WholeIsLeft,  // the whole text is the left part, the right part is empty
  };

  // inputs
  Input Split{[this](TData& v) { split(v); }};
  // outputs
  Output Left;
  Output Right;
  // data points
  DataIn Text;

  THIStrPart(char separator, Missing missing) : separator_(separator), missing_(missing) {}

 private:
  void split(TData& run) {
    std::string text = readOperand(Text, TData(), run).toText();
    size_t at = text.find(separator_);
    if (at == std::string::npos) {
      if (missing_ == Missing::FireNothing) return;
      Left.fire(TData(text));
      Right.fire(TData(std::string()));
      return;
    }
    Left.fire(TData(text.substr(0, at)));
    Right.fire(TData(text.substr(at + 1)));
  }

  char separator_;
  Missing missing_;
};

}  // namespace zelmo
