// The window system the program connects to, and the line it says when there is none.

#include <gtest/gtest.h>

#include <string>

#include "platform/qt/DisplayConnection.h"

namespace zelmo::qt {
namespace {

struct Case {
  const char* name;
  DisplayEnvironment environment;  // QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY
  const char* platform;            // chosen; empty: the user's
  const char* line;                // after "zelmo: no display to show the alarm on: "
};

const Case kCases[] = {
    {"Nothing", {"", "", ""}, "xcb", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
    {"XOnly",
     {"", ":5", ""},
     "xcb",
     "the X display \":5\" cannot be opened, and WAYLAND_DISPLAY is not set"},
    // XWayland is preferred: there the window gets its place and can stay on top.
    {"XWayland",
     {"", ":1", "wayland-0"},
     "xcb",
     "the X display \":1\" cannot be opened, and the Wayland display \"wayland-0\" is not used "
     "while DISPLAY is set"},
    {"WaylandOnly",
     {"", "", "wayland-0"},
     "wayland",
     "DISPLAY is not set, and the Wayland display \"wayland-0\" cannot be opened"},
    {"UserNamedXcb", {"xcb", "", "wayland-0"}, "", "DISPLAY is not set"},
    {"UserNamedWayland", {"wayland", ":1", ""}, "", "WAYLAND_DISPLAY is not set"},
    {"UserNamedOther",
     {"vnc", ":1", ""},
     "",
     "the window system \"vnc\" named by QT_QPA_PLATFORM cannot be started"},
};

class DisplayChoice : public ::testing::TestWithParam<Case> {};

TEST_P(DisplayChoice, PicksThePlatformAndNamesTheDisplaysTried) {
  const Case& c = GetParam();
  EXPECT_EQ(chosenPlatform(c.environment), c.platform);
  EXPECT_EQ(noDisplayLine(c.environment, false),
            std::string("zelmo: no display to show the alarm on: ") + c.line);
}

INSTANTIATE_TEST_SUITE_P(Environments, DisplayChoice, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayChoiceLine, SaysWhenTheWaylandPluginIsMissing) {
  EXPECT_EQ(noDisplayLine({"", "", "wayland-0"}, true),
            "zelmo: no display to show the alarm on: DISPLAY is not set, and the Wayland display "
            "\"wayland-0\" needs the package qt6-wayland, which is not installed");
}

}  // namespace
}  // namespace zelmo::qt
