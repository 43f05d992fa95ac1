#pragma once
// The whole program on the test backend, and the controls a test acts on as the user.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AlarmWindow.h"
#include "components/platform/test/TestPlatform.h"

namespace zelmo {

// The settings file beside the test desktop's program, /opt/zelmo/zelmo.
inline constexpr const char* kSettingsPath = "/opt/zelmo/zelmo.ft";

class SchemeFixture : public ::testing::Test {
 protected:
  using ControlKind = testing::ControlKind;
  using TestControl = testing::TestControl;

  // Builds the main window scheme; started, it runs the start step as the program does.
  void build() { scheme = std::make_unique<AlarmWindow>(test.platform()); }
  void run() {
    build();
    scheme->start();
  }

  TestControl& window() { return *test.windows.mainWindow(); }
  TestControl& control(ControlKind kind, const std::string& text) {
    TestControl* c = test.windows.find(kind, text);
    EXPECT_NE(c, nullptr) << text;
    return *c;
  }
  TestControl& button(const std::string& caption) {
    return control(ControlKind::PushButton, caption);
  }
  TestControl& box(const std::string& caption) { return control(ControlKind::CheckBox, caption); }
  TestControl& countdown() { return *test.windows.nth(ControlKind::Edit, 0); }
  // Both pickers at once: the date of the one and the time of day of the other.
  void setAlarm(const LocalTime& t) {
    test.windows.nth(ControlKind::DatePicker, 0)->value = t;
    test.windows.nth(ControlKind::TimePicker, 0)->value = t;
  }

  testing::TestPlatform test;
  std::unique_ptr<AlarmWindow> scheme;
};

}  // namespace zelmo
