// The countdown line and the countdown panel: the line of words for a remaining time, with
// its spaces exactly as the four texts leave them, and the display it is shown in.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "alarm/CountdownPanel.h"
#include "alarm/CountdownText.h"
#include "platform/test/TestPlatform.h"
#include "tests/alarm/Probes.h"

namespace zelmo {
namespace {

using alarmtest::remainingFor;
using testing::ControlType;
using testing::TestControl;

// Pairs a remaining time, in days, with the exact line expected for it. The same rows go through
// countdownText and through the panel's refresh, so a row added to the table is checked on both
// paths.
struct Line {
  const char* what;
  double remaining;
  const char* text;
};

// A zero count of days, hours or minutes leaves its text out but keeps the space after it, while
// seconds are written even at 0. So 5 hours 7 seconds gives one leading space for the missing days
// and two spaces where the minutes would stand. remainingFor adds half a second, so truncation
// lands on the intended second: 42.5 reads as 42.
const Line kLines[] = {
    {"all four units", remainingFor(1, 2, 3, 4), "1 день 2 часа 3 минуты 4 секунды"},
    {"no days, no minutes", remainingFor(0, 5, 0, 7), " 5 часов  7 секунд"},
    {"less than a minute", remainingFor(0, 0, 0, 42), "   42 секунды"},
    {"days and none else", remainingFor(3, 0, 0, 0), "3 дня   0 секунд"},
    {"zero seconds named", remainingFor(21, 11, 1, 0), "21 день 11 часов 1 минута 0 секунд"},
    {"exactly one day", 1.0, "1 день   0 секунд"},
    {"under a second", 0.3 / 86400, "   0 секунд"},
};

TEST(CountdownText, LineOfEachRemainingTime) {
  for (const Line& line : kLines) EXPECT_EQ(countdownText(line.remaining), line.text) << line.what;
}

class CountdownPanelTest : public ::testing::Test {
 protected:
  TestControl& box() const { return *tp.windows.nth(ControlType::GroupBox, 0); }
  TestControl& display() const { return *tp.windows.nth(ControlType::Edit, 0); }

  // Members are built in this order and destroyed in reverse: the panel takes both the backend and
  // the window, so it must come last and go first.
  testing::TestPlatform tp;
  std::unique_ptr<platform::MainWindow> window = tp.windows.createMainWindow();
  CountdownPanel panel{tp.windows, *window};
};

TEST_F(CountdownPanelTest, DisplayStartsWithZeroDaysHoursAndMinutes) {
  // This opening text is not a line of countdownText: it names its zero units and has no seconds.
  EXPECT_EQ(display().text, "0 дней 0 часов 0 минут");
  // One byte per letter, the first one "д" (0xE4): the texts are Windows-1251.
  EXPECT_EQ(display().text.size(), 22u);
  // Index 2 follows "0" and a space. The cast is needed because a signed char would hold 0xE4 as
  // -28 and never equal it.
  EXPECT_EQ(static_cast<unsigned char>(display().text[2]), 0xE4);
}

TEST_F(CountdownPanelTest, RefreshShowsTheLine) {
  // One panel takes all the rows in turn, so each refresh must replace the previous line, not add
  // to it.
  for (const Line& line : kLines) {
    panel.refresh(line.remaining);
    EXPECT_EQ(display().text, line.text) << line.what;
  }
}

// "СТАРТ" pressed twice: the display stays blank until the next counting tick.
TEST_F(CountdownPanelTest, ShowTwiceStaysBlankUntilTheNextRefresh) {
  // Puts a line in the display first, so that blanking has something to clear.
  panel.refresh(remainingFor(1, 2, 3, 4));
  panel.blank();
  panel.blank();
  EXPECT_EQ(display().text, "");
  panel.refresh(remainingFor(0, 0, 0, 42));
  EXPECT_EQ(display().text, "   42 секунды");
}

TEST_F(CountdownPanelTest, GroupBoxRow) {
  EXPECT_EQ(box().parent, tp.windows.mainWindow());
  EXPECT_EQ(box().text, "До звонка осталось:");
  EXPECT_EQ(box().bounds.left, 5);
  EXPECT_EQ(box().bounds.top, 60);
  EXPECT_EQ(box().bounds.width, 181);
  EXPECT_EQ(box().bounds.height, 50);
  EXPECT_EQ(box().background, platform::rgb(166, 202, 240));
  EXPECT_EQ(box().font.name, "MS Sans Serif");
  EXPECT_EQ(box().font.points, 8);
  EXPECT_TRUE(box().font.bold);
  EXPECT_EQ(box().font.color, platform::rgb(0, 0, 0));
}

TEST_F(CountdownPanelTest, DisplayRow) {
  EXPECT_EQ(display().parent, &box());
  EXPECT_EQ(display().bounds.left, 4);
  EXPECT_EQ(display().bounds.top, 20);
  EXPECT_EQ(display().bounds.width, 172);
  EXPECT_EQ(display().bounds.height, 20);
  EXPECT_EQ(display().background, platform::rgb(192, 220, 192));
  EXPECT_EQ(display().font.name, "MS Sans Serif");
  EXPECT_EQ(display().font.points, 8);
  EXPECT_TRUE(display().font.bold);
  EXPECT_EQ(display().font.color, platform::rgb(255, 0, 0));
  // The display is an edit control, so without this flag the user could type over the countdown.
  EXPECT_TRUE(display().editStyle.readOnly);
  EXPECT_EQ(display().editStyle.align, platform::Align::Center);
  EXPECT_TRUE(display().editStyle.sunkenBorder);
}

TEST_F(CountdownPanelTest, PanelHoldsOnlyTheBoxAndTheDisplay) {
  // Must be an ASSERT: the indexes below would run past the end of a shorter list. They also fix
  // the order of creation, window, box, display.
  ASSERT_EQ(tp.windows.controls().size(), 3u);  // with the main window
  EXPECT_EQ(tp.windows.controls()[1], &box());
  EXPECT_EQ(tp.windows.controls()[2], &display());
}

}  // namespace
}  // namespace zelmo
