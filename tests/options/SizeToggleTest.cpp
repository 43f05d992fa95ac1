// The width and height toggles: the size reaches the main window before the caption
// reaches the button, and the two toggles are independent.

#include <gtest/gtest.h>

#include "components/kinds/Form.h"
#include "components/kinds/PushButton.h"
#include "components/platform/test/TestWindows.h"
#include "options/HeightToggle.h"
#include "options/WidthToggle.h"

namespace zelmo {
namespace {

TEST(SizeToggle, EachPressFiresTheSizeThenTheCaption) {
  WidthToggle width;
  std::vector<std::string> events;
  Input size{[&](Value& v) { events.push_back("size " + v.toText()); }};
  Input caption{[&](Value& v) { events.push_back("caption " + v.toText()); }};
  connect(width.Size, size);
  connect(width.Caption, caption);
  EventDelivery::switchOn();
  for (int press = 0; press < 4; ++press) width.Toggle(Value());
  EXPECT_EQ(events, (std::vector<std::string>{"size 423", "caption <", "size 195", "caption >",
                                              "size 423", "caption <", "size 195", "caption >"}));
}

// The two toggles wired to a main window and its two buttons, as the main window does.
class SizeToggleWindowTest : public ::testing::Test {
 protected:
  SizeToggleWindowTest() {
    connect(widthButton.Click, widthToggle.Toggle);
    connect(widthToggle.Size, form.SetWidth);
    connect(widthToggle.Caption, widthButton.SetText);
    connect(heightButton.Click, heightToggle.Toggle);
    connect(heightToggle.Size, form.SetHeight);
    connect(heightToggle.Caption, heightButton.SetText);
    EventDelivery::switchOn();
  }
  testing::TestControl& window() const { return *windows.mainWindow(); }
  std::string state() const {
    return std::to_string(window().outerWidth) + "x" + std::to_string(window().outerHeight) + " " +
           windows.nth(testing::ControlKind::FlatButton, 0)->text +
           windows.nth(testing::ControlKind::FlatButton, 1)->text;
  }

  testing::TestWindows windows;
  kinds::Form form{windows, 20, 105, {{0, 0, 198, 93}, 0, {}, "zelmob V1.1"}};
  kinds::FlatButton widthButton{windows, form.window(), {{171, 35, 15, 22}, 0, {}, ">"}, 0};
  kinds::FlatButton heightButton{windows, form.window(), {{171, 11, 15, 22}, 0, {}, "V"}, 0};
  WidthToggle widthToggle;
  HeightToggle heightToggle;
};

TEST_F(SizeToggleWindowTest, WidthAndHeightCombineFreelyAndKeepTheTopLeftCorner) {
  EXPECT_EQ(state(), "198x93 >V");
  struct Step {
    char press;  // 'w' width button, 'h' height button
    const char* state;
  } steps[] = {
      {'h', "198x183 >^"}, {'w', "423x183 <^"}, {'h', "423x93 <V"},  {'w', "195x93 >V"},
      {'w', "423x93 <V"},  {'w', "195x93 >V"},  {'h', "195x183 >^"}, {'h', "195x93 >V"},
  };
  for (const Step& step : steps) {
    windows.nth(testing::ControlKind::FlatButton, step.press == 'w' ? 0 : 1)->click();
    EXPECT_EQ(state(), step.state);
    EXPECT_EQ(window().left, 20);
    EXPECT_EQ(window().top, 105);
  }
}

}  // namespace
}  // namespace zelmo
