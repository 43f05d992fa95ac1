// The current time panel on the test backend: what each tick shows and where.

#include <gtest/gtest.h>

#include "components/kinds/Palette.h"
#include "components/kinds/TimeSource.h"
#include "components/platform/test/TestPlatform.h"
#include "display/TimePanel.h"

namespace zelmo {
namespace {

using testing::ControlKind;
using testing::TestControl;

class TimePanelTest : public ::testing::Test {
 protected:
  TimePanelTest() {
    EventDelivery::switchOff();
    window = test.windows.createMainWindow();
    panel = std::make_unique<TimePanel>(test.windows, test.clock, *window);
    connect(panel->TimeText, timeSource.Text);
    connect(panel->DigitStyle, style);
    EventDelivery::switchOn();
  }

  TestControl& frame() { return *test.windows.nth(ControlKind::GroupBox, 0); }
  TestControl& dateLabel() { return *test.windows.nth(ControlKind::Label, 0); }
  TestControl& timeLabel() { return *test.windows.nth(ControlKind::Label, 1); }
  TestControl& digits() { return *test.windows.nth(ControlKind::Painted, 0); }
  bool digitsOnTop() { return digits().stackOrder > timeLabel().stackOrder; }

  testing::TestPlatform test;
  kinds::TimeSource timeSource{test.clock, "D.M.Y  h:m:s"};
  int digitStyle = 0;
  DataOut style{[&] { return Value(digitStyle); }};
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
  EXPECT_EQ(digits().bounds.width, 155);
  EXPECT_EQ(digits().bounds.height, 25);
  // Created last, the digit display starts on top, with both labels empty.
  EXPECT_TRUE(digitsOnTop());
  EXPECT_EQ(timeLabel().text, "");
}

TEST_F(TimePanelTest, ShowTimeSplitsDateAndTime) {
  test.clock.setNow({2024, 3, 5, 7, 8, 9, 0});
  panel->ShowTime();
  EXPECT_EQ(dateLabel().text, "05.03.2024");
  EXPECT_EQ(timeLabel().text, " 07:08:09");
  EXPECT_FALSE(digitsOnTop());

  test.clock.setNow({2024, 3, 6, 0, 0, 0, 0});
  panel->ShowTime();
  EXPECT_EQ(timeLabel().text, " 00:00:00");
}

TEST_F(TimePanelTest, TheDisplayTimerTicksEverySecond) {
  test.clock.setNow({2024, 3, 5, 7, 8, 9, 0});
  test.clock.advance(999);
  EXPECT_EQ(timeLabel().text, "");
  test.clock.advance(1);
  EXPECT_EQ(timeLabel().text, " 07:08:10");
  test.clock.advance(1000);
  EXPECT_EQ(timeLabel().text, " 07:08:11");
}

TEST_F(TimePanelTest, DigitStyleChoosesTheDisplayAtTheNextTick) {
  panel->ShowTime();
  digitStyle = 1;
  EXPECT_FALSE(digitsOnTop()) << "none changes before the next tick";
  test.clock.advance(1000);
  EXPECT_TRUE(digitsOnTop());
  EXPECT_EQ(digits().repaints, 1);

  digitStyle = 0;
  test.clock.advance(1000);
  EXPECT_FALSE(digitsOnTop());

  // A style no check box gives updates only the date label.
  digitStyle = 2;
  std::string timeShown = timeLabel().text;
  test.clock.setNow({2025, 1, 2, 3, 4, 5, 0});
  panel->ShowTime();
  EXPECT_EQ(dateLabel().text, "02.01.2025");
  EXPECT_EQ(timeLabel().text, timeShown);
  EXPECT_FALSE(digitsOnTop());
}

}  // namespace
}  // namespace zelmo
