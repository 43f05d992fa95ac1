// The quantity words of the four units: the digit-string rule, the word forms, and the
// zero skipping of days, hours and minutes.

#include <gtest/gtest.h>

#include <string>

#include "alarm/QuantityWords.h"

namespace zelmo {
namespace {

enum Unit { kSeconds, kMinutes, kHours, kDays, kUnits };

const QuantityWords* const kBlocks[kUnits] = {&SecondWords, &MinuteWords, &HourWords, &DayWords};

std::string textOf(Unit unit, int count) {
  return kBlocks[unit]->text(count);
}

TEST(QuantityWords, TheTableOfCounts) {
  struct Row {
    int count;
    const char* text[kUnits];  // seconds, minutes, hours, days; null where not given
  } rows[] = {
      {0, {"0 секунд", "", "", ""}},
      {1, {"1 секунда", "1 минута", "1 час", "1 день"}},
      {2, {"2 секунды", "2 минуты", "2 часа", "2 дня"}},
      {3, {"3 секунды", "3 минуты", "3 часа", "3 дня"}},
      {4, {"4 секунды", "4 минуты", "4 часа", "4 дня"}},
      {5, {"5 секунд", "5 минут", "5 часов", "5 дней"}},
      {9, {"9 секунд", "9 минут", "9 часов", "9 дней"}},
      {21, {"21 секунда", "21 минута", "21 час", "21 день"}},
      {22, {"22 секунды", "22 минуты", "22 часа", "22 дня"}},
      {30, {"30 секунд", "30 минут", "30 часов", "30 дней"}},
      {59, {"59 секунд", "59 минут", "59 часов", "59 дней"}},
      {101, {nullptr, nullptr, nullptr, "101 день"}},
      {112, {nullptr, nullptr, nullptr, "112 дней"}},
      {123, {nullptr, nullptr, nullptr, "123 дня"}},
      {365, {nullptr, nullptr, nullptr, "365 дней"}},
  };
  for (const Row& row : rows) {
    for (int unit = 0; unit < kUnits; ++unit) {
      if (!row.text[unit]) continue;
      EXPECT_EQ(textOf(Unit(unit), row.count), row.text[unit])
          << "count " << row.count << ", unit " << unit;
    }
  }
}

TEST(QuantityWords, TeensTakeTheManyForm) {
  const char* many[kUnits] = {"секунд", "минут", "часов", "дней"};
  for (int n : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 111, 112, 113, 114})
    for (int unit = 0; unit < kUnits; ++unit)
      EXPECT_EQ(textOf(Unit(unit), n), std::to_string(n) + " " + many[unit]) << "unit " << unit;
}

// The form follows the written digits, so a negative count, which no countdown makes, is
// still worded by its last digits.
TEST(QuantityWords, NegativeCountsFollowTheirDigits) {
  EXPECT_EQ(quantityPhrase(-1, HourWords.forms), "-1 час");
  EXPECT_EQ(quantityPhrase(-6, HourWords.forms), "-6 часов");
  EXPECT_EQ(quantityPhrase(-12, HourWords.forms), "-12 часов");
}

}  // namespace
}  // namespace zelmo
