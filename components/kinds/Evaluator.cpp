/*
 * Runs a formula that was parsed at construction, pulling arguments through the Arg points as the
 * formula asks for them, then keeps the result and fires it. A fault goes to the error box, if one
 * is set, and fires nothing.
 */
#include "components/kinds/Evaluator.h"

namespace zelmo::kinds {

Evaluator::Evaluator(std::string formula, int arguments, ResultKind kind, ErrorBox errorBox,
                     zelmo::Value defaultResult)
    : Arg(static_cast<size_t>(arguments)),
      formula_(std::move(formula), arguments),
      kind_(kind),
      errorBox_(std::move(errorBox)),
      result_(std::move(defaultResult)) {}

std::string Evaluator::errorText(Formula::Outcome outcome) {
  const char* head = outcome.fault == Formula::Fault::Syntax
                         ? "Ошибка синтаксиса в элементе MathParser\r\nОбнаружена в позиции "
                         : "Ошибка вычисления в элементе MathParser\r\nОбнаружена в позиции ";
  return head + std::to_string(outcome.position);
}

void Evaluator::calc(zelmo::Value& run) {
  Formula::Outcome outcome = formula_.evaluate([&](int number) {
    return readOperand(Arg[static_cast<size_t>(number) - 1], zelmo::Value(), run).toReal();
  });
  if (outcome.fault != Formula::Fault::None) {
    if (errorBox_) errorBox_(errorText(outcome));
    // Leaving here keeps result_ from the last good run, or the default, so Value still answers
    // that.
    return;
  }
  // Stored before firing, so a target that pulls Value meanwhile gets the new result.
  result_ = kind_ == ResultKind::Integer ? zelmo::Value(roundHalfEven(outcome.value))
                                         : zelmo::Value(outcome.value);
  Result.fire(result_);
}

}  // namespace zelmo::kinds
