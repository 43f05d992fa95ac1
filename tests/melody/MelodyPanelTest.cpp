// The melody panel: its layout, and selection by the program against the user's choice.

#include <gtest/gtest.h>

#include <memory>

#include "melody/MelodyPanel.h"
#include "platform/test/TestWindows.h"

namespace zelmo {
namespace {

using testing::ControlType;
using testing::TestControl;
using testing::TestWindows;

// Drives a panel alone on test windows, with no loader or player behind it. The selection can
// change by two routes: panel.select stands for the program and list().choose for the user. The
// constructor connects a recorder to chosen before a test body runs, so the recorded indexes show
// which route was reported.
class MelodyPanelTest : public ::testing::Test {
 protected:
  MelodyPanelTest() {
    panel.chosen().connect([&](int index) { chosen.push_back(index); });
  }
  TestControl& box() { return *windows.nth(ControlType::GroupBox, 0); }
  TestControl& list() { return *windows.nth(ControlType::ListBox, 0); }

  TestWindows windows;
  std::unique_ptr<platform::MainWindow> window = windows.createMainWindow();
  MelodyPanel panel{windows, *window};
  std::vector<int> chosen;
};

TEST_F(MelodyPanelTest, LayoutRows) {
  ASSERT_EQ(windows.controls().size(), 3u);
  EXPECT_EQ(box().parent, windows.mainWindow());
  EXPECT_EQ(box().text, "Выбор мелодии будильника");
  EXPECT_EQ(box().bounds.left, 208);
  EXPECT_EQ(box().bounds.top, 5);
  EXPECT_EQ(box().bounds.width, 196);
  EXPECT_EQ(box().bounds.height, 50);
  EXPECT_EQ(box().background, platform::rgb(166, 202, 240));
  EXPECT_EQ(box().font.name, "MS Sans Serif");
  EXPECT_EQ(box().font.points, 8);
  EXPECT_FALSE(box().font.bold);
  EXPECT_EQ(box().font.color, platform::rgb(0, 0, 0));

  // The list's position counts from the box: 8 on the left plus a width of 180 leaves 8 of the
  // box's 196 on the right.
  EXPECT_EQ(list().parent, &box());
  EXPECT_EQ(list().bounds.left, 8);
  EXPECT_EQ(list().bounds.top, 14);
  EXPECT_EQ(list().bounds.width, 180);
  EXPECT_EQ(list().bounds.height, 30);
  EXPECT_EQ(list().background, platform::rgb(192, 220, 192));
  EXPECT_EQ(list().font.name, "MS Sans Serif");
  EXPECT_EQ(list().font.points, 8);
  EXPECT_TRUE(list().font.bold);
  EXPECT_EQ(list().font.color, platform::rgb(0, 0, 0));
  EXPECT_TRUE(list().items.empty());
  EXPECT_EQ(panel.count(), 0);
}

TEST_F(MelodyPanelTest, SelectionByTheProgramIsToldToNone) {
  for (const char* name : {"Первая", "Вторая", "Третья"}) panel.addName(name);
  EXPECT_EQ(panel.count(), 3);
  struct Case {
    int index;
    int selected;
  } cases[] = {{1, 1}, {-1, -1}, {2, 2}, {3, -1}, {0, 0}, {99, -1}};
  for (const Case& c : cases) {
    panel.select(c.index);
    EXPECT_EQ(list().selected, c.selected) << c.index;
  }
  // The last case left nothing selected, so a selection is made again for the adding to keep.
  panel.select(1);
  panel.addName("Четвёртая");  // adding keeps the selection
  EXPECT_EQ(list().selected, 1);
  EXPECT_EQ(list().items.back(), "Четвёртая");
  EXPECT_TRUE(chosen.empty());
}

TEST_F(MelodyPanelTest, OnlyTheUsersChangeIsToldAsChosen) {
  for (const char* name : {"Первая", "Вторая", "Третья"}) panel.addName(name);
  // Starting at 2 makes the choice of 0 a real change. Were this call reported too, the record
  // would be 2, 0, 2.
  panel.select(2);
  list().choose(0);
  list().choose(0);  // no change: none
  list().choose(2);
  EXPECT_EQ(chosen, (std::vector<int>{0, 2}));
}

}  // namespace
}  // namespace zelmo
