#pragma once
// The whole program on the test backend, and the controls a test acts on as the user.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AlarmWindow.h"
#include "platform/test/TestPlatform.h"

namespace zelmo {

// The settings file beside the test desktop's program, /opt/zelmo/zelmo.
inline constexpr const char* kSettingsPath = "/opt/zelmo/zelmo.ft";

class WindowOnTestPlatform : public ::testing::Test {
 protected:
  using ControlType = testing::ControlType;
  using TestControl = testing::TestControl;

  // Builds the main window; started, it runs the start step as the program does.
  void build() { alarmWindow = std::make_unique<AlarmWindow>(test.platform()); }
  void run() {
    build();
    alarmWindow->start();
  }

  TestControl& window() { return *test.windows.mainWindow(); }
  TestControl& control(ControlType kind, const std::string& text) {
    TestControl* c = test.windows.find(kind, text);
    EXPECT_NE(c, nullptr) << text;
    return *c;
  }
  TestControl& button(const std::string& caption) {
    return control(ControlType::PushButton, caption);
  }
  TestControl& box(const std::string& caption) { return control(ControlType::CheckBox, caption); }
  TestControl& countdown() { return *test.windows.nth(ControlType::Edit, 0); }
  // Both pickers at once: the date of the one and the time of day of the other.
  void setAlarm(const LocalTime& t) {
    test.windows.nth(ControlType::DatePicker, 0)->value = t;
    test.windows.nth(ControlType::TimePicker, 0)->value = t;
  }

  testing::TestPlatform test;
  std::unique_ptr<AlarmWindow> alarmWindow;
};

}  // namespace zelmo
