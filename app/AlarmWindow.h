#pragma once
// The main window of the alarm and all that lives in it, created, configured and
// wired once, in creation order; members are destroyed in reverse order by themselves.

#include "alarm/AlarmEntryPanel.h"
#include "alarm/CountdownPanel.h"
#include "components/kinds/Arithmetic.h"
#include "components/kinds/CheckBox.h"
#include "components/kinds/ErrorBox.h"
#include "components/kinds/FanOut.h"
#include "components/kinds/Form.h"
#include "components/kinds/IfElse.h"
#include "components/kinds/Label.h"
#include "components/kinds/Led.h"
#include "components/kinds/PushButton.h"
#include "components/kinds/Relay.h"
#include "components/kinds/RingingNotice.h"
#include "components/kinds/SettingsStore.h"
#include "components/kinds/SettingsVariable.h"
#include "components/kinds/ShellOpen.h"
#include "components/kinds/Switch.h"
#include "components/kinds/TextFormat.h"
#include "components/kinds/TimeSource.h"
#include "components/kinds/Timer.h"
#include "components/kinds/WakeAlarm.h"
#include "components/kinds/WindowTools.h"
#include "components/platform/Platform.h"
#include "display/TimePanel.h"
#include "melody/MelodyBaseLoader.h"
#include "melody/MelodyPanel.h"
#include "melody/MelodyPlayer.h"
#include "options/HeightToggle.h"
#include "options/OnTopRecall.h"
#include "options/StartWithSystem.h"
#include "options/WidthToggle.h"

namespace zelmo {

class AlarmWindow {
 public:
  explicit AlarmWindow(platform::Platform& platform);

  // The start step: event delivery on, Created, then visible.
  void start() { form_.start(); }

 private:
  void wireTimeDisplay();
  void wireAlarm();
  void wireMelodies();
  void wireOptions();
  void wireStartUp();
  platform::Color buttonFace() const;
  platform::Color activeCaption() const;

  platform::Platform& platform_;
  kinds::Form form_;
  ErrorBox errorBox_;
  kinds::TimeSource timeSource_;
  AlarmEntryPanel alarmEntry_;       // 1
  kinds::PushButton startButton_;    // 2
  TimePanel timePanel_;              // 3
  kinds::Led alarmToggle_;           // 4
  CountdownPanel countdown_;         // 5
  kinds::PushButton stopButton_;     // 6
  kinds::Label melodyCountLabel_;    // 7
  kinds::CheckBox autostartBox_;     // 8
  kinds::FlatButton publisherLink_;  // 9
  kinds::FlatButton widthButton_;    // 10
  kinds::CheckBox onTopBox_;         // 11
  kinds::Label spareLabel_;          // 12
  kinds::FlatButton heightButton_;   // 13
  MelodyPanel melodyPanel_;          // 14
  kinds::CheckBox digitStyleBox_;    // 15

  // the melodies
  MelodyBaseLoader melodyBase_;
  MelodyPlayer player_;
  kinds::FanOut melodyChoice_{2};

  // arming, ringing and stopping
  kinds::Timer alarmTimer_;
  kinds::Arithmetic difference_{kinds::Arithmetic::Op::Subtract};
  kinds::IfElse momentTest_{kinds::IfElse::Test::LessOrEqual, 0.0};
  kinds::Switch blinkSwitch_{Value("255"), Value("708090")};
  kinds::FanOut startFanOut_{6};
  kinds::FanOut tickFanOut_{2};
  kinds::FanOut ringingFanOut_{4};
  kinds::FanOut stopFanOut_{4};
  kinds::WakeAlarm wakeAlarm_;
  kinds::RingingNotice ringingNotice_;

  // settings_, start with the session, size toggles, on top and the publisher link
  kinds::SettingsStore settings_;
  kinds::SettingsVariable melodyVariable_;
  kinds::SettingsVariable onTopVariable_;
  StartWithSystem autostart_;
  WidthToggle widthToggle_;
  HeightToggle heightToggle_;
  kinds::WindowTools onTopTool_;
  kinds::ShellOpen linkOpener_;
  kinds::FanOut onTopChange_{2};
  kinds::FanOut closingFanOut_{3};

  // start-up
  kinds::FanOut startUp_{6};
  kinds::Relay melodyRecall_{Value(0)};
  kinds::FanOut melodyRecallFanOut_{2};
  kinds::TextFormat melodyCountText_{"Мелодий в базе - %1 шт.", 2};
  kinds::FanOut onTopFanOut_{2};
  OnTopRecall onTopRecall_;
};

}  // namespace zelmo
