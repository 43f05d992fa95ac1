#pragma once
// The quantity words: a count of days, hours, minutes or seconds written as its digits, one
// space, and the form of the unit word that Russian grammar asks for after that number
// ("21 минута", "3 часа", "12 секунд").

#include <string>

namespace zelmo {

// The three forms of a unit word.
struct WordForms {
  std::string one;   // after numbers ending in 1: "минута"
  std::string few;   // after numbers ending in 2, 3, 4: "минуты"
  std::string many;  // after all others and after 10 to 19: "минут"
};

// The digits, one space and the form the digits ask for.
std::string quantityPhrase(int count, const WordForms& forms);

struct QuantityWords {
  // What a count of zero gives: its words like any other count, or the empty text, so that
  // the countdown line leaves out a unit that has run down.
  enum class Zero { Written, Skipped };

  WordForms forms;
  Zero zero;

  std::string text(int count) const;
};

// The seconds are always named; zero minutes, hours and days are left out.
inline const QuantityWords SecondWords{{"секунда", "секунды", "секунд"},
                                       QuantityWords::Zero::Written};
inline const QuantityWords MinuteWords{{"минута", "минуты", "минут"}, QuantityWords::Zero::Skipped};
inline const QuantityWords HourWords{{"час", "часа", "часов"}, QuantityWords::Zero::Skipped};
inline const QuantityWords DayWords{{"день", "дня", "дней"}, QuantityWords::Zero::Skipped};

}  // namespace zelmo
