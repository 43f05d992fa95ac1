#include "alarm/QuantityWords.h"

#include <utility>

namespace zelmo {

QuantityWords::QuantityWords(WordForms forms, Zero zero) : forms_(std::move(forms)), zero_(zero) {}

std::string QuantityWords::phrase(const std::string& digits, const WordForms& forms) {
  const std::string* form = &forms.many;
  size_t n = digits.size();
  bool teen = n >= 2 && digits[n - 2] == '1';
  if (!teen && n >= 1) {
    char last = digits[n - 1];
    if (last == '1') form = &forms.one;
    if (last == '2' || last == '3' || last == '4') form = &forms.few;
  }
  return digits + " " + *form;
}

// The count is pulled afresh for the zero test and for the text, as each reads its operand.
void QuantityWords::update(Value& run) {
  if (zero_ == Zero::Skipped && !countIsNotZero_.holds(readOperand(Count, Value(), run).toReal())) {
    text_.clear();
    return;
  }
  text_ = phrase(readOperand(Count, Value(), run).toText(), forms_);
}

}  // namespace zelmo
