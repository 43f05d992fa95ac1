// The main window on the test backend: its controls, start step, closing and "/ih".

#include <gtest/gtest.h>

#include "WindowOnTestPlatform.h"
#include "app/Zelmo.h"
#include "controls/Palette.h"
#include "platform/test/TestPlatform.h"

namespace zelmo {
namespace {

using testing::ControlType;
using testing::TestControl;
using testing::TestWindows;
using namespace palette;

// One row of the main window's control table.
struct Row {
  ControlType kind;
  const char* caption;  // the text it shows, to find it by
  // Left, top, width and height, in that order.
  platform::Rect bounds;
  // kButtonFace and kActiveCaption are the test backend's own constants; the other colours come
  // from the program's palette.
  platform::Color background;
  int points;
  bool bold;
  platform::Color textColor;
};

// The order of the rows is not checked, since each control is looked up by kind and caption. Two
// rows of the same kind therefore need different captions.
const Row kRows[] = {
    {ControlType::PushButton,
     "СТАРТ",
     {209, 103, 95, 15},
     TestWindows::kButtonFace,
     8,
     true,
     kBlack},
    {ControlType::Indicator, "", {584, 15, 70, 145}, TestWindows::kButtonFace, 8, false, kBlack},
    {ControlType::PushButton,
     "СТОП",
     {311, 103, 95, 15},
     TestWindows::kButtonFace,
     8,
     false,
     kBlack},
    {ControlType::CheckBox,
     "Автозагрузка будильника",
     {209, 134, 160, 15},
     kLightBlue,
     8,
     false,
     kBlack},
    {ControlType::FlatButton, "Dudazo-Zazoz", {6, 115, 180, 30}, kLightBlue, 8, false, kYellow},
    {ControlType::FlatButton,
     ">",
     {171, 35, 15, 22},
     TestWindows::kActiveCaption,
     8,
     true,
     kYellow},
    {ControlType::CheckBox, "Поверх всех окон", {209, 119, 120, 15}, kLightBlue, 8, false, kBlack},
    {ControlType::Label, "Label", {210, 155, 50, 15}, TestWindows::kButtonFace, 8, false, kBlack},
    {ControlType::FlatButton,
     "V",
     {171, 11, 15, 22},
     TestWindows::kActiveCaption,
     8,
     true,
     kYellow},
    {ControlType::CheckBox, "Вид цифр", {330, 120, 75, 15}, kLightBlue, 6, false, kBlack},
};

using MainWindow = WindowOnTestPlatform;

TEST_F(MainWindow, WindowProperties) {
  // build() makes the window and its controls but leaves out the start step, so the state seen
  // here is the one before anything is shown.
  build();
  EXPECT_EQ(window().text, "zelmob V1.1");
  EXPECT_EQ(window().left, 20);
  EXPECT_EQ(window().top, 105);
  // At 198 by 93 only the ">" and "V" buttons of the table fit inside the window; the other rows
  // start to the right of it or below it.
  EXPECT_EQ(window().outerWidth, 198);
  EXPECT_EQ(window().outerHeight, 93);
  EXPECT_EQ(window().background, kLightBlue);
  EXPECT_TRUE(window().hasProgramIcon);
  EXPECT_FALSE(window().shown) << "hidden until the start step ends";
}

TEST_F(MainWindow, EveryControlOfTheTable) {
  build();
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.caption);
    TestControl* c = test.windows.find(row.kind, row.caption);
    // A missing control ends the test here, because the pointer is used right below. The other
    // checks are EXPECTs, so one wrong property does not hide the rest, and the trace names the
    // row by its caption.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->parent, &window());
    EXPECT_EQ(c->bounds.left, row.bounds.left);
    EXPECT_EQ(c->bounds.top, row.bounds.top);
    EXPECT_EQ(c->bounds.width, row.bounds.width);
    EXPECT_EQ(c->bounds.height, row.bounds.height);
    EXPECT_EQ(c->background, row.background);
    EXPECT_EQ(c->font.name, "MS Sans Serif");
    EXPECT_EQ(c->font.points, row.points);
    EXPECT_EQ(c->font.bold, row.bold);
    EXPECT_EQ(c->font.color, row.textColor);
    // Read for every kind of control; for the check boxes it means that none is ticked before the
    // start step.
    EXPECT_FALSE(c->checked);
  }
  EXPECT_EQ(test.windows.find(ControlType::FlatButton, ">")->frame, kGrey);
  // This label is found by position, not by caption, because its text carries the number of
  // melodies. It sizes itself to that text, so no width is checked.
  TestControl* countLabel = test.windows.nth(ControlType::Label, 2);  // after the panel's two
  ASSERT_NE(countLabel, nullptr);
  EXPECT_EQ(countLabel->parent, &window());
  EXPECT_EQ(countLabel->bounds.left, 528);
  EXPECT_TRUE(countLabel->labelStyle.autoSize);
}

TEST_F(MainWindow, NoneFiredWhileBuildingReachesAnyone) {
  build();
  // Found by its index, since its text is still empty before the start step.
  TestControl* time = test.windows.nth(ControlType::Label, 1);  // the panel's time label
  ASSERT_NE(time, nullptr);
  test.clock.advance(1000);
  EXPECT_EQ(time->text, "") << "a tick before the start step is discarded";
}

TEST_F(MainWindow, StartStepShowsTheTimeThenTheWindow) {
  build();
  alarmWindow->start();
  EXPECT_TRUE(window().shown);
  // Finding the label by this text is itself the check that the start step writes the time at
  // once: the clock has not been advanced, so no tick can have done it.
  TestControl* time = test.windows.find(ControlType::Label, " 07:08:09");
  ASSERT_NE(time, nullptr);
  EXPECT_EQ(time->parent->text, "Текущее время");
}

TEST_F(MainWindow, NothingReachesTheWindowAfterItClosed) {
  build();
  alarmWindow->start();
  window().close();
  // The lookup still works after close(): closing ends the events, while the controls last until
  // the window object is destroyed.
  TestControl* time = test.windows.find(ControlType::Label, " 07:08:09");
  ASSERT_NE(time, nullptr);
  // Five seconds would have moved the label to 07:08:14 if ticks still arrived.
  test.clock.advance(5000);
  EXPECT_EQ(time->text, " 07:08:09") << "ticks after closing reach nobody";
}

TEST_F(MainWindow, TheClockTicksEverySecond) {
  run();
  TestControl& time = *test.windows.nth(ControlType::Label, 1);  // the panel's time label
  // Tests both sides of the boundary: nothing changes at 999 ms, and the one millisecond more that
  // completes the second brings the tick. The clock is virtual, so no real time passes.
  test.clock.advance(999);
  EXPECT_EQ(time.text, " 07:08:09");
  test.clock.advance(1);
  EXPECT_EQ(time.text, " 07:08:10");
  test.clock.advance(1000);
  EXPECT_EQ(time.text, " 07:08:11");
}

// "Вид цифр" changes nothing at once: the clock shows the other style from its next tick on.
TEST_F(MainWindow, TheDigitStyleBoxChoosesTheDisplayAtTheNextTick) {
  run();
  TestControl& time = *test.windows.nth(ControlType::Label, 1);
  TestControl& digits = *test.windows.nth(ControlType::Painted, 0);
  // The time label and the painted digits both exist all along; the style decides which is higher
  // in the stack. The lambda reads both orders afresh at each call.
  auto digitsOnTop = [&] { return digits.stackOrder > time.stackOrder; };
  box("Вид цифр").toggle();
  EXPECT_FALSE(digitsOnTop());
  test.clock.advance(1000);
  EXPECT_TRUE(digitsOnTop());
  // One repaint after one tick also shows that toggling the box painted nothing by itself.
  EXPECT_EQ(digits.repaints, 1);
  box("Вид цифр").toggle();
  test.clock.advance(1000);
  EXPECT_FALSE(digitsOnTop());
  // Two ticks after 07:08:09, so the label shows the current time again once it is back on top.
  EXPECT_EQ(time.text, " 07:08:11");
}

TEST_F(MainWindow, DestroyedInReverseOrderOfCreation) {
  build();
  // Copied before the reset, so the list keeps the order of creation. The backend's control
  // records stay readable after the program has destroyed its controls.
  std::vector<TestControl*> created = test.windows.controls();
  alarmWindow.reset();
  // destroyedAs grows with each destruction, so it must fall from each control to the one created
  // after it: three controls could carry 3, 2, 1. Comparing neighbours is enough to prove the
  // order of the whole list.
  for (size_t i = 1; i < created.size(); ++i)
    EXPECT_GT(created[i - 1]->destroyedAs, created[i]->destroyedAs) << i;
  // The main window, created first, has to go last, because other controls have it as their
  // parent.
  EXPECT_TRUE(created.front()->destroyed);
  EXPECT_EQ(created.front()->kind, ControlType::MainWindow);
}

TEST(Entry, InformationBoxOnlyForTheExactFirstArgument) {
  // Quotes around the argument are ignored, but letter case, a trailing space and the position all
  // count: "/IH", "/ih " and "/ih" in second place open the normal window.
  struct Case {
    std::vector<std::string> arguments;
    bool information;
  } cases[] = {
      {{"/ih"}, true},       {{"\"/ih\""}, true}, {{"/IH"}, false},
      {{"x", "/ih"}, false}, {{}, false},         {{"/ih "}, false},
  };
  for (const Case& c : cases) {
    // A fresh platform for each case, so that boxes, windows and files of one run cannot satisfy
    // or spoil the checks of the next.
    testing::TestPlatform test;
    EXPECT_EQ(runZelmo(c.arguments, test.platform()), 0);
    if (c.information) {
      // Must be an ASSERT, because the checks below index the first box.
      ASSERT_EQ(test.windows.boxes().size(), 1u);
      // The box can have no owner here, as the program shows it without creating a window.
      EXPECT_FALSE(test.windows.boxes()[0].ownedByMainWindow);
      EXPECT_EQ(test.windows.boxes()[0].text, "Сделано в Skhema.");
      EXPECT_EQ(test.windows.boxes()[0].title, "Skhema Info");
      EXPECT_TRUE(test.windows.controls().empty()) << "no window is created";
      EXPECT_TRUE(test.memoryFiles.files.empty()) << "no file is touched";
    } else {
      EXPECT_TRUE(test.windows.boxes().empty());
      // The backend still reports the main window after runZelmo has returned, which is how the
      // ordinary start is recognised.
      EXPECT_NE(test.windows.mainWindow(), nullptr);
    }
  }
}

}  // namespace
}  // namespace zelmo
