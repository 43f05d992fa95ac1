// The alarm entry panel: the moment latched from the day of the date picker and the time of
// day of the time picker, and the layout of the panel.

#include <gtest/gtest.h>

#include <memory>

#include "alarm/AlarmEntryPanel.h"
#include "core/DayNumber.h"
#include "core/NumberText.h"
#include "platform/test/TestPlatform.h"

namespace zelmo {
namespace {

using testing::ControlType;
using testing::TestControl;

class EntryPanelTest : public ::testing::Test {
 protected:
  TestControl& box() const { return *tp.windows.nth(ControlType::GroupBox, 0); }
  TestControl& datePicker() const { return *tp.windows.nth(ControlType::DatePicker, 0); }
  TestControl& timePicker() const { return *tp.windows.nth(ControlType::TimePicker, 0); }

  std::string momentFor(const LocalTime& date, const LocalTime& time) {
    datePicker().value = date;
    timePicker().value = time;
    panel.set();
    return realToText(panel.moment().day);
  }

  testing::TestPlatform tp;  // the pickers start at 5 March 2024 07:08:09
  std::unique_ptr<platform::MainWindow> window = tp.windows.createMainWindow();
  AlarmEntryPanel panel{tp.windows, *window};
};

// 31 December 2024 is day 739251; the time picker's own day, 5 March 2024, is day 738950.
// The moments are written with their fifteen significant digits.
TEST_F(EntryPanelTest, MomentIsTheDayOfTheDateAtTheTimeOfTheTime) {
  struct Case {
    const char* what;
    LocalTime date;
    LocalTime time;
    const char* moment;
  } cases[] = {
      {"last second of the year",
       {2024, 12, 31, 10, 30, 0, 0},
       {2024, 3, 5, 23, 59, 59, 0},
       "739251.999988426"},
      {"last millisecond of the year",
       {2024, 12, 31, 10, 30, 0, 0},
       {2024, 3, 5, 23, 59, 59, 999},
       "739251.999999988"},
      {"six in the morning", {2024, 12, 31, 10, 30, 0, 0}, {2024, 3, 5, 6, 0, 0, 0}, "739251.25"},
      {"a millisecond past noon",
       {2024, 12, 31, 10, 30, 0, 0},
       {2024, 3, 5, 12, 0, 0, 1},
       "739251.500000012"},
      {"midnight is the whole day",
       {2024, 12, 31, 10, 30, 0, 0},
       {2024, 3, 5, 0, 0, 0, 0},
       "739251"},
      {"a date without a time of day",
       {2024, 12, 31, 0, 0, 0, 0},
       {2024, 3, 5, 6, 0, 0, 0},
       "739251.25"},
      {"a time picker on another day",
       {2024, 12, 31, 10, 30, 0, 0},
       {2030, 7, 14, 23, 59, 59, 0},
       "739251.999988426"},
      {"a time picker on a later day than the date",
       {2024, 3, 5, 20, 0, 0, 0},
       {2024, 3, 6, 6, 0, 0, 0},
       "738950.25"},
  };
  for (const Case& c : cases) EXPECT_EQ(momentFor(c.date, c.time), c.moment) << c.what;
}

TEST_F(EntryPanelTest, LastSecondOfTheYearStaysOnThatDay) {
  const double moment =
      textToReal(momentFor({2024, 12, 31, 0, 0, 0, 0}, {2024, 3, 5, 23, 59, 59, 0}));
  EXPECT_GT(moment, dayNumber({2024, 12, 31, 23, 59, 58, 999}));
  EXPECT_LT(moment, dayNumber({2025, 1, 1, 0, 0, 0, 0}));
}

// Before the first "СТАРТ" the moment is day 0, before every date: an alarm armed with it
// rings at once.
TEST_F(EntryPanelTest, MomentIsDayZeroBeforeTheFirstSet) {
  EXPECT_EQ(panel.moment().day, 0.0);
}

// Fifteen significant digits of the time picker's day number: nine decimals of a day today,
// fewer for a day number of more digits.
TEST(LatchedMoment, TheTimeOfDayKeepsTheDecimalsThatFifteenDigitsLeave) {
  struct Case {
    double date, time, moment;
  } cases[] = {
      {739251.4, 738950.123456789123, 739251.123456789},
      {739251.0, 738950.0, 739251.0},
      {5.9, 1.5, 5.5},
      {10.0, 12.123456789012345, 10.1234567890123},
      {3652059.0, 3652059.999999, 3652059.999999},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(latchedMoment({c.date}, {c.time}).day, c.moment) << c.time;
}

TEST_F(EntryPanelTest, PickersChangedAfterSetChangeNoneUntilTheNextSet) {
  std::string latched = momentFor({2024, 12, 31, 0, 0, 0, 0}, {2024, 3, 5, 6, 0, 0, 0});
  datePicker().value = {2025, 1, 2, 0, 0, 0, 0};
  timePicker().value = {2024, 3, 5, 18, 0, 0, 0};
  EXPECT_EQ(realToText(panel.moment().day), latched);
  panel.set();
  EXPECT_EQ(realToText(panel.moment().day), "739253.75");
}

// Without a value given by the program, both pickers start at the time the window opened.
TEST_F(EntryPanelTest, SetWithThePickersAsTheyStart) {
  panel.set();
  EXPECT_EQ(realToText(panel.moment().day), realToText(dayNumber({2024, 3, 5, 7, 8, 9, 0})));
}

TEST_F(EntryPanelTest, LayoutRows) {
  EXPECT_EQ(box().parent, tp.windows.mainWindow());
  EXPECT_EQ(datePicker().parent, &box());
  EXPECT_EQ(timePicker().parent, &box());
  EXPECT_EQ(box().text, "Установить дату и время сигнала :");

  struct Row {
    TestControl* control;
    platform::Rect bounds;
    platform::Color background;
    bool bold;
  } rows[] = {
      {&box(), {208, 60, 197, 42}, platform::rgb(166, 202, 240), false},
      {&datePicker(), {9, 14, 90, 21}, platform::rgb(192, 220, 192), true},
      {&timePicker(), {104, 14, 80, 21}, platform::rgb(192, 220, 192), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.control->kind));
    EXPECT_EQ(row.control->bounds.left, row.bounds.left);
    EXPECT_EQ(row.control->bounds.top, row.bounds.top);
    EXPECT_EQ(row.control->bounds.width, row.bounds.width);
    EXPECT_EQ(row.control->bounds.height, row.bounds.height);
    EXPECT_EQ(row.control->background, row.background);
    EXPECT_EQ(row.control->font.name, "MS Sans Serif");
    EXPECT_EQ(row.control->font.points, 8);
    EXPECT_EQ(row.control->font.bold, row.bold);
    EXPECT_EQ(row.control->font.color, platform::rgb(0, 0, 0));
  }
  EXPECT_EQ(tp.windows.controls().size(), 4u);  // with the main window
}

}  // namespace
}  // namespace zelmo
