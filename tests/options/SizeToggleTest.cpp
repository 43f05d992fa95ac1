// The width and height toggles: each press flips between the two sizes with their captions,
// starting collapsed, and the main window takes the new outer size on one edge with its
// top-left corner and the other edge kept.

#include <gtest/gtest.h>

#include "controls/Form.h"
#include "options/HeightToggle.h"
#include "options/WidthToggle.h"
#include "platform/test/TestWindows.h"

namespace zelmo {
namespace {

std::string pressed(SizeToggle& toggle) {
  const SizeStep& step = toggle.toggle();
  return std::to_string(step.pixels) + " " + step.caption;
}

TEST(SizeToggle, EachPressFlipsBetweenTheTwoSizesStartingCollapsed) {
  WidthToggle width;
  HeightToggle height;
  std::vector<std::string> steps;
  for (int press = 0; press < 4; ++press) steps.push_back(pressed(width));
  EXPECT_EQ(steps, (std::vector<std::string>{"423 <", "195 >", "423 <", "195 >"}));
  // A toggle of its own: the presses of the width toggle did not move it.
  steps.clear();
  for (int press = 0; press < 3; ++press) steps.push_back(pressed(height));
  EXPECT_EQ(steps, (std::vector<std::string>{"183 ^", "93 V", "183 ^"}));
  EXPECT_EQ(pressed(width), "423 <");
}

TEST(SizeToggle, TheFormChangesOneEdgeAndKeepsItsCorner) {
  testing::TestWindows windows;
  controls::Form form{windows, {20, 105}, {{0, 0, 198, 93}, {}, {}, "zelmob V1.1"}};
  testing::TestControl& window = *windows.mainWindow();
  WidthToggle width;
  HeightToggle height;
  struct Step {
    char press;  // 'w' width toggle, 'h' height toggle
    int outerWidth;
    int outerHeight;
  } steps[] = {
      {'h', 198, 183}, {'w', 423, 183}, {'h', 423, 93},  {'w', 195, 93},
      {'w', 423, 93},  {'w', 195, 93},  {'h', 195, 183}, {'h', 195, 93},
  };
  for (const Step& step : steps) {
    if (step.press == 'w')
      form.setOuterWidth(width.toggle().pixels);
    else
      form.setOuterHeight(height.toggle().pixels);
    EXPECT_EQ(window.outerWidth, step.outerWidth);
    EXPECT_EQ(window.outerHeight, step.outerHeight);
    EXPECT_EQ(window.left, 20);
    EXPECT_EQ(window.top, 105);
  }
}

}  // namespace
}  // namespace zelmo
