// The on-top tool, the link opener, and the on-top option brought back at start-up.

#include <gtest/gtest.h>

#include "components/kinds/CheckBox.h"
#include "components/kinds/FanOut.h"
#include "components/kinds/Form.h"
#include "components/kinds/GlobalVars.h"
#include "components/kinds/SettingsVariable.h"
#include "components/kinds/ShellOpen.h"
#include "components/kinds/WindowTools.h"
#include "components/platform/test/TestDesktop.h"
#include "components/platform/test/TestWindows.h"
#include "options/OnTopRecall.h"
#include "options/PublisherPage.h"
#include "options/SettingsFile.h"

namespace zelmo {
namespace {

// The tool looks at the kind of the value as well as its amount: the text "0", the real 0.0 and an
// empty value all put the window on top.
TEST(OnTopTool, OnlyTheIntegerZeroMeansTheNormalOrder) {
  testing::TestDesktop desktop;
  kinds::WindowTools onTopTool(desktop);
  DataOut handle{[] { return Value(4242); }};
  connect(onTopTool.Window, handle);
  EventDelivery::switchOn();
  struct Case {
    Value mode;
    bool topmost;
  } cases[] = {
      {Value(0), false},  {Value(1), true},   {Value("x"), true},
      {Value("0"), true}, {Value(0.0), true}, {Value(), true},
  };
  for (const Case& c : cases) {
    // Emptied for each case, so that a size of 1 means one call per SetOnTop and index 0 is this
    // case's call.
    desktop.topmostCalls.clear();
    onTopTool.SetOnTop(Value(c.mode));
    ASSERT_EQ(desktop.topmostCalls.size(), 1u) << c.mode.toText();
    EXPECT_EQ(desktop.topmostCalls[0].handle, 4242);
    EXPECT_EQ(desktop.topmostCalls[0].topmost, c.topmost) << c.mode.toText();
  }
}

TEST(LinkOpener, OpensThePublisherPageOncePerClick) {
  testing::TestDesktop desktop;
  kinds::ShellOpen linkOpener(desktop, kPublisherPage);
  EventDelivery::switchOn();
  linkOpener.Open(Value(1));
  // The address is spelled out here, so a changed kPublisherPage fails the test; the check below
  // compares with the constant only.
  EXPECT_EQ(desktop.opened, std::vector<std::string>{"https://www.dudazo-zazoz.example/"});
  linkOpener.Open(Value());
  linkOpener.Open(Value());
  EXPECT_EQ(desktop.opened, std::vector<std::string>(3, kPublisherPage));
}

// The on-top box, the tool and the option, wired as the main window wires them.
class OnTopOptionTest : public ::testing::Test {
 protected:
  // Two paths lead to the tool: at start-up recall reads the option and drives the box and the
  // tool itself, while a change of the box goes through the fan-out to the tool and then to the
  // store.
  OnTopOptionTest() {
    GlobalVars::emptyAllForTests();
    connect(onTopTool.Window, form.Handle);
    connect(recall.Option, option.Value);
    connect(recall.Tick, onTopBox.Check);
    connect(recall.OnTop, onTopTool.SetOnTop);
    connect(onTopBox.Changed, boxFanOut.Event);
    connect(boxFanOut.Out[0], onTopTool.SetOnTop);
    connect(boxFanOut.Out[1], option.Store);
    EventDelivery::switchOn();
  }
  testing::TestControl& box() const { return *windows.nth(testing::ControlKind::CheckBox, 0); }

  // Members are built in this order: windows and desktop must precede the parts that take them,
  // and form must precede the box, which needs its window.
  testing::TestWindows windows;
  testing::TestDesktop desktop;
  kinds::Form form{windows, 20, 105, {{0, 0, 198, 93}, 0, {}, "zelmob V1.1"}};
  kinds::CheckBox onTopBox{
      windows, form.window(), {{209, 119, 120, 15}, 0, {}, "Поверх всех окон"}};
  kinds::SettingsVariable option{kOnTopVariable};
  kinds::WindowTools onTopTool{desktop};
  OnTopRecall recall;
  kinds::FanOut boxFanOut{2};
};

TEST_F(OnTopOptionTest, AStoredOptionTicksTheBoxAndPutsTheWindowOnTop) {
  option.Store(Value("1"));
  recall.Recall(Value());
  EXPECT_TRUE(box().checked);
  // A single call shows that the program's tick does not also come round through Changed and the
  // fan-out, which would call the tool a second time.
  ASSERT_EQ(desktop.topmostCalls.size(), 1u);
  EXPECT_EQ(desktop.topmostCalls[0].handle, form.window().handle());
  EXPECT_TRUE(desktop.topmostCalls[0].topmost);
  EXPECT_EQ(option.Value().toText(), "1");  // as it was loaded, until the box changes

  box().toggle();  // cleared by the user
  // The kind matters: the box must send the integer 0, since the tool would take a text "0" as on
  // top.
  EXPECT_EQ(option.Value().kind(), Kind::Integer);
  EXPECT_EQ(option.Value().toInteger(), 0);
  EXPECT_FALSE(desktop.topmostCalls.back().topmost);
  box().toggle();
  EXPECT_EQ(option.Value().toInteger(), 1);
  EXPECT_TRUE(desktop.topmostCalls.back().topmost);
}

TEST_F(OnTopOptionTest, AnOptionThatIsOffChangesNoneAtStartUp) {
  for (Value stored : {Value("0"), Value(""), Value(), Value("no"), Value(0)}) {
    option.Store(stored);
    recall.Recall(Value());
    EXPECT_FALSE(box().checked) << stored.toText();
  }
  // An option that is off sends the tool nothing, not even a zero. Passed straight on, the stored
  // text "0" would have put the window on top.
  EXPECT_TRUE(desktop.topmostCalls.empty());
  // The option need not be exactly 1 to count as on.
  option.Store(Value("2"));
  recall.Recall(Value());
  EXPECT_TRUE(box().checked);
}

}  // namespace
}  // namespace zelmo
