// The quantity words of the four units: the digit-string rule, the word forms, and the
// zero skipping of days, hours and minutes.

#include <gtest/gtest.h>

#include <string>

#include "alarm/DayWords.h"
#include "alarm/HourWords.h"
#include "alarm/MinuteWords.h"
#include "alarm/SecondWords.h"
#include "tests/alarm/Probes.h"

namespace zelmo {
namespace {

using alarmtest::Source;

enum Unit { kSeconds, kMinutes, kHours, kDays, kUnits };

class QuantityWordsTest : public ::testing::Test {
 protected:
  QuantityWordsTest() {
    for (QuantityWords* block : blocks) connect(block->Count, count.out);
    EventDelivery::switchOn();
  }

  std::string textAfterUpdate(Unit unit, double value) {
    count.value = Value(value);
    blocks[unit]->Update();
    return blocks[unit]->Text().toText();
  }

  Source count;
  SecondWords seconds;
  MinuteWords minutes;
  HourWords hours;
  DayWords days;
  QuantityWords* blocks[kUnits] = {&seconds, &minutes, &hours, &days};
};

TEST_F(QuantityWordsTest, TheTableOfCounts) {
  struct Row {
    double count;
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
      EXPECT_EQ(textAfterUpdate(Unit(unit), row.count), row.text[unit])
          << "count " << row.count << ", unit " << unit;
    }
  }
}

TEST_F(QuantityWordsTest, TeensTakeTheManyForm) {
  const char* many[kUnits] = {"секунд", "минут", "часов", "дней"};
  for (int n : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 111, 112, 113, 114})
    for (int unit = 0; unit < kUnits; ++unit)
      EXPECT_EQ(textAfterUpdate(Unit(unit), n), std::to_string(n) + " " + many[unit])
          << "unit " << unit;
}

TEST_F(QuantityWordsTest, TextIsEmptyBeforeAnyUpdate) {
  for (QuantityWords* block : blocks) {
    EXPECT_EQ(block->Text().kind(), Kind::String);
    EXPECT_EQ(block->Text().toText(), "");
  }
  EXPECT_EQ(count.pulls, 0);
}

TEST_F(QuantityWordsTest, ZeroOverwritesTheLastTextOfASkippingBlock) {
  EXPECT_EQ(textAfterUpdate(kHours, 1), "1 час");
  EXPECT_EQ(textAfterUpdate(kHours, 0), "");
  EXPECT_EQ(textAfterUpdate(kSeconds, 1), "1 секунда");
  EXPECT_EQ(textAfterUpdate(kSeconds, 0), "0 секунд");
}

// The zero test and the text each pull the count; the seconds block has no zero test.
TEST_F(QuantityWordsTest, CountIsPulledByTheZeroTestAndByTheText) {
  struct Case {
    Unit unit;
    double value;
    int pulls;
  } cases[] = {{kSeconds, 7, 1}, {kSeconds, 0, 1}, {kMinutes, 7, 2},
               {kMinutes, 0, 1}, {kHours, 7, 2},   {kDays, 0, 1}};
  for (const Case& c : cases) {
    count.pulls = 0;
    textAfterUpdate(c.unit, c.value);
    EXPECT_EQ(count.pulls, c.pulls) << "unit " << c.unit << ", count " << c.value;
  }
}

TEST_F(QuantityWordsTest, TextIsReadWithoutRebuilding) {
  textAfterUpdate(kDays, 2);
  count.value = Value(5.0);
  EXPECT_EQ(days.Text().toText(), "2 дня");
}

}  // namespace
}  // namespace zelmo
