#pragma once
// Expression evaluator: a fixed formula over arguments %1..%n; a run evaluates it, fires
// the result and keeps it for the data point. A formula that does not parse, or an
// arithmetic fault, ends the run and is reported through the error box.

#include <functional>
#include <string>
#include <vector>

#include "components/core/Points.h"
#include "components/kinds/ErrorBox.h"
#include "components/kinds/Formula.h"

namespace zelmo::kinds {

class Evaluator {
 public:
  enum class ResultKind { Real, Integer };
  // inputs
  Input Calc{[&](zelmo::Value& v) { calc(v); }};
  // outputs
  Output Result;
  // data points
  std::vector<DataIn> Arg;  // %1 is Arg[0]
  DataOut Value{[&] { return result_; }};

  Evaluator(std::string formula, int arguments, ResultKind kind, ErrorBox errorBox = {},
            zelmo::Value defaultResult = zelmo::Value(0.0));

  // The texts of the error box, followed by the position in the formula.
  static std::string errorText(Formula::Outcome outcome);

 private:
  void calc(zelmo::Value& run);

  Formula formula_;
  ResultKind kind_;
  ErrorBox errorBox_;
  zelmo::Value result_;
};

}  // namespace zelmo::kinds
