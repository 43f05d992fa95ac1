#pragma once
// A quantity word block: a count of days, hours, minutes or seconds written as its digits,
// one space, and the form of the unit word that Russian grammar asks for after that number
// ("21 минута", "3 часа", "12 секунд"). Update rebuilds the text from the count and fires
// none; the owner pulls Text afterwards.

#include <string>

#include "components/core/Points.h"
#include "components/kinds/IfElse.h"

namespace zelmo {

// The three forms of a unit word.
struct WordForms {
  std::string one;   // after numbers ending in 1: "минута"
  std::string few;   // after numbers ending in 2, 3, 4: "минуты"
  std::string many;  // after all others and after 10 to 19: "минут"
};

class QuantityWords {
 public:
  // What a count of zero gives: its words like any other count, or the empty text.
  enum class Zero { Written, Skipped };

  // inputs
  Input Update{[&](Value& v) { update(v); }};
  // data points
  DataIn Count;  // a whole, non-negative count
  DataOut Text{[&] { return Value(text_); }};

  QuantityWords(WordForms forms, Zero zero);

  // The digits, one space and the form the digits ask for.
  static std::string phrase(const std::string& digits, const WordForms& forms);

 private:
  void update(Value& run);

  WordForms forms_;
  Zero zero_;
  kinds::IfElse countIsNotZero_{kinds::IfElse::Test::NotEqual, 0.0};
  std::string text_;
};

}  // namespace zelmo
