#pragma once
// The main window of the alarm and all that lives in it, created once, in creation order,
// and destroyed in reverse order by itself. Its handlers are what the window does in
// answer to each thing that happens: start-up, "СТАРТ", a tick of the alarm, "СТОП", a tick
// of the clock, closing, and the options; each reads as its steps, in order.

#include <functional>
#include <string>

#include "alarm/AlarmEntryPanel.h"
#include "alarm/CountdownPanel.h"
#include "alarm/RingingNotice.h"
#include "controls/CheckBox.h"
#include "controls/Form.h"
#include "controls/Label.h"
#include "controls/Led.h"
#include "controls/PushButton.h"
#include "controls/Ticker.h"
#include "display/TimePanel.h"
#include "melody/MelodyBaseLoader.h"
#include "melody/MelodyPanel.h"
#include "melody/MelodyPlayer.h"
#include "options/HeightToggle.h"
#include "options/Settings.h"
#include "options/StartWithSystem.h"
#include "options/WidthToggle.h"
#include "platform/Platform.h"

namespace zelmo {

class AlarmWindow {
 public:
  explicit AlarmWindow(platform::Platform& platform);

  // The start step: start-up, and when all of it has finished, the window is shown.
  void start();

 private:
  // While the window is being built nothing it is told reaches a handler, nor after it
  // has begun to close.
  enum class Phase { Building, Running, Closed };

  void onStartUp();
  void onStart();
  void onAlarmTick();
  void onStop();
  void onDisplayTick();
  void onClosing();
  void onMelodyChosen(int index);
  void onAutostartChanged(bool ticked);
  void onOnTopChanged(bool ticked);
  void onStackingNotKept(const std::string& note);
  void onWidthClicked();
  void onHeightClicked();
  void onPublisherClicked();

  void describeControls();
  void connectHandlers();
  template <typename... Args>
  std::function<void(Args...)> whileRunning(void (AlarmWindow::*handler)(Args...));

  double remainingDays() const;
  DigitStyle digitStyle() const;
  platform::Color nextRingingColor();
  void setOnTop(bool onTop);
  void armWakeUp();
  platform::Color buttonFace() const;
  platform::Color activeCaption() const;

  platform::Platform& platform_;
  Phase phase_ = Phase::Building;
  controls::Form form_;
  // A modal message box titled with the publisher's name, holding the text and an OK button.
  std::function<void(const std::string& text)> errorBox_;
  AlarmEntryPanel alarmEntry_;          // 1
  controls::PushButton startButton_;    // 2
  TimePanel timePanel_;                 // 3
  controls::Led alarmToggle_;           // 4
  CountdownPanel countdown_;            // 5
  controls::PushButton stopButton_;     // 6
  controls::Label melodyCountLabel_;    // 7
  controls::CheckBox autostartBox_;     // 8
  controls::FlatButton publisherLink_;  // 9
  controls::FlatButton widthButton_;    // 10
  controls::CheckBox onTopBox_;         // 11
  controls::Label spareLabel_;          // 12
  controls::FlatButton heightButton_;   // 13
  MelodyPanel melodyPanel_;             // 14
  controls::CheckBox digitStyleBox_;    // 15

  RingingNotice ringingNotice_;
  MelodyBaseLoader melodyBase_;
  MelodyPlayer player_;
  Settings settings_;
  StartWithSystem autostart_;
  WidthToggle widthToggle_;
  HeightToggle heightToggle_;
  bool linkRed_ = false;  // the colour of the publisher link while the alarm rings
  int64_t armedAt_ = 0;   // the instant of the last "СТАРТ"
  controls::Ticker displayTimer_;
  controls::Ticker alarmTimer_;
};

}  // namespace zelmo
