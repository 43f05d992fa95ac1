// The current time panel on the test backend: what it shows and where, and the shown time.

#include <gtest/gtest.h>

#include "controls/Palette.h"
#include "display/ShownTime.h"
#include "display/TimePanel.h"
#include "platform/test/TestPlatform.h"

namespace zelmo {
namespace {

using testing::ControlType;
using testing::TestControl;

// Builds a TimePanel on the test backend and reads back the controls it created, to check layout,
// texts and stacking after calls to show(). The main window has to exist before the panel, which
// is built on it. Whether the time label or the digit display is in front is judged by stackOrder,
// and redraws of the digits by a repaint counter. The text formatting of shownTime() is tested
// apart, without a window.
class TimePanelTest : public ::testing::Test {
 protected:
  TimePanelTest() {
    window = test.windows.createMainWindow();
    panel = std::make_unique<TimePanel>(test.windows, *window);
  }

  TestControl& frame() { return *test.windows.nth(ControlType::GroupBox, 0); }
  // Both labels have the same type, so the lookup tells date from time by the index alone.
  TestControl& dateLabel() { return *test.windows.nth(ControlType::Label, 0); }
  TestControl& timeLabel() { return *test.windows.nth(ControlType::Label, 1); }
  TestControl& digits() { return *test.windows.nth(ControlType::Painted, 0); }
  bool digitsOnTop() { return digits().stackOrder > timeLabel().stackOrder; }

  // The order of these members matters: they are destroyed in reverse, the panel before its window
  // and the window before the backend.
  testing::TestPlatform test;
  std::unique_ptr<platform::MainWindow> window;
  std::unique_ptr<TimePanel> panel;
};

TEST_F(TimePanelTest, LayoutOfTheTable) {
  using namespace palette;
  EXPECT_EQ(frame().text, "Текущее время");
  EXPECT_EQ(frame().bounds.left, 5);
  EXPECT_EQ(frame().bounds.width, 163);
  EXPECT_EQ(frame().bounds.height, 50);
  EXPECT_TRUE(frame().font.bold);
  EXPECT_EQ(dateLabel().parent, &frame());
  EXPECT_EQ(dateLabel().bounds.width, 145);
  EXPECT_FALSE(dateLabel().labelStyle.autoSize);
  EXPECT_EQ(timeLabel().bounds.height, 35);
  EXPECT_EQ(timeLabel().font.points, 24);
  EXPECT_EQ(timeLabel().font.color, kYellow);
  EXPECT_EQ(timeLabel().labelStyle.align, platform::Align::Center);
  EXPECT_EQ(digits().bounds.left, 4);
  EXPECT_EQ(digits().bounds.top, 18);
  // Nine cells of 18 columns need 162, 7 more than this width, so a time text loses only part of
  // its leading blank.
  EXPECT_EQ(digits().bounds.width, 155);
  EXPECT_EQ(digits().bounds.height, 25);
  // Created last, the digit display starts on top, with both labels empty.
  EXPECT_TRUE(digitsOnTop());
  EXPECT_EQ(timeLabel().text, "");
}

TEST_F(TimePanelTest, ShowsTheDateUnderneathAndTheTimeOnTop) {
  panel->show({2024, 3, 5, 7, 8, 9, 0}, DigitStyle::Text);
  EXPECT_EQ(dateLabel().text, "05.03.2024");
  EXPECT_EQ(timeLabel().text, " 07:08:09");
  EXPECT_FALSE(digitsOnTop());
  EXPECT_EQ(digits().repaints, 0);
  // The next second restacks nothing: the time is on top already.
  const auto stacked = timeLabel().stackOrder;
  panel->show({2024, 3, 5, 7, 8, 10, 0}, DigitStyle::Text);
  EXPECT_EQ(timeLabel().text, " 07:08:10");
  // An unchanged order shows that the second call did not raise the label again.
  EXPECT_EQ(timeLabel().stackOrder, stacked);
}

TEST_F(TimePanelTest, TheDigitStyleRaisesTheDisplayItChooses) {
  panel->show({2024, 3, 5, 7, 8, 9, 0}, DigitStyle::Text);
  panel->show({2024, 3, 5, 7, 8, 10, 0}, DigitStyle::SevenSegment);
  EXPECT_TRUE(digitsOnTop());
  // The first call, in Text style, asked for no repaint, so this one comes from the switch.
  EXPECT_EQ(digits().repaints, 1);
  EXPECT_EQ(timeLabel().text, " 07:08:09") << "the label keeps what it showed last";

  panel->show({2024, 3, 5, 7, 8, 11, 0}, DigitStyle::Text);
  EXPECT_FALSE(digitsOnTop());
  EXPECT_EQ(timeLabel().text, " 07:08:11");
}

// Milliseconds are cut off, not rounded: 23:59:59.999 stays on its second and its date. The year
// is not padded, so 987 gives three digits.
TEST(ShownTime, DateAndTimeWithLeadingZeros) {
  struct Case {
    LocalTime t;
    const char* date;
    const char* time;
  } cases[] = {
      {{2024, 3, 5, 7, 8, 9, 0}, "05.03.2024", " 07:08:09"},
      {{2024, 12, 31, 0, 0, 0, 0}, "31.12.2024", " 00:00:00"},
      {{2024, 3, 6, 23, 59, 59, 999}, "06.03.2024", " 23:59:59"},
      {{987, 10, 10, 10, 10, 10, 0}, "10.10.987", " 10:10:10"},
  };
  for (const Case& c : cases) {
    const ShownTime shown = shownTime(c.t);
    EXPECT_EQ(shown.date, c.date);
    EXPECT_EQ(shown.time, c.time);
    // One leading blank and eight characters of time, also for hours below 10.
    EXPECT_EQ(shown.time.size(), 9u);
  }
}

}  // namespace
}  // namespace zelmo
