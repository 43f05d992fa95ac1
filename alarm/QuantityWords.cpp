#include "alarm/QuantityWords.h"

namespace zelmo {

// The form is chosen from the written digits: the teens by the next-to-last digit, the
// others by the last one.
std::string quantityPhrase(int count, const WordForms& forms) {
  const std::string digits = std::to_string(count);
  const size_t n = digits.size();
  const bool teen = n >= 2 && digits[n - 2] == '1';
  const char last = digits[n - 1];
  const std::string* form = &forms.many;
  if (!teen && last == '1') form = &forms.one;
  if (!teen && (last == '2' || last == '3' || last == '4')) form = &forms.few;
  return digits + " " + *form;
}

std::string QuantityWords::text(int count) const {
  if (count == 0 && zero == Zero::Skipped) return {};
  return quantityPhrase(count, forms);
}

}  // namespace zelmo
