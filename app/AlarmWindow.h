#pragma once
// The main window of the alarm and everything that lives in it, created, configured and
// wired once, in creation order; members are destroyed in reverse order by themselves.

#include "alarm/TClassChildGroupBox_E3E208.h"
#include "alarm/TClassChildGroupBox_E40808.h"
#include "components/kinds/ErrorBox.h"
#include "components/kinds/THIButton.h"
#include "components/kinds/THICheckBox.h"
#include "components/kinds/THIDoData.h"
#include "components/kinds/THIFormatStr.h"
#include "components/kinds/THIGVarContainer.h"
#include "components/kinds/THIGlobalVar.h"
#include "components/kinds/THIHub.h"
#include "components/kinds/THIIf_else.h"
#include "components/kinds/THILED.h"
#include "components/kinds/THILabel.h"
#include "components/kinds/THIMainForm.h"
#include "components/kinds/THIMath.h"
#include "components/kinds/THISwitch.h"
#include "components/kinds/THITime.h"
#include "components/kinds/THITimer.h"
#include "components/kinds/THIWinExec.h"
#include "components/kinds/THIWinTools.h"
#include "components/platform/Platform.h"
#include "display/TClassChildGroupBox_DEFD3C.h"
#include "melody/TClassChildGroupBox_E71028.h"
#include "melody/TClassMultiElementEx_E53228.h"
#include "melody/TClassMultiElementEx_E54794.h"
#include "options/OnTopRecall.h"
#include "options/TClassMultiElementEx_E64AF0.h"
#include "options/TClassMultiElementEx_E6B034.h"
#include "options/TClassMultiElementEx_E6F0DC.h"

namespace zelmo {

class TClassMainForm_DF9848 {
 public:
  explicit TClassMainForm_DF9848(platform::Platform& platform);

  // The start step: event delivery on, Created, then visible.
  void start() { form.start(); }

 private:
  void wireTimeDisplay();
  void wireAlarm();
  void wireMelodies();
  void wireOptions();
  void wireStartUp();
  platform::Color buttonFace() const;
  platform::Color activeCaption() const;

  platform::Platform& platform_;
  THIMainForm form;
  ErrorBox errorBox;
  THITime timeSource;
  TClassChildGroupBox_E40808 alarmEntry;   // 1
  THIButton startButton;                   // 2
  TClassChildGroupBox_DEFD3C timePanel;    // 3
  THILED alarmToggle;                      // 4
  TClassChildGroupBox_E3E208 countdown;    // 5
  THIButton stopButton;                    // 6
  THILabel melodyCountLabel;               // 7
  THICheckBox autostartBox;                // 8
  THIBitBtn publisherLink;                 // 9
  THIBitBtn widthButton;                   // 10
  THICheckBox onTopBox;                    // 11
  THILabel spareLabel;                     // 12
  THIBitBtn heightButton;                  // 13
  TClassChildGroupBox_E71028 melodyPanel;  // 14
  THICheckBox digitStyleBox;               // 15

  // the melodies
  TClassMultiElementEx_E54794 melodyBase;
  TClassMultiElementEx_E53228 player;
  THIHub melodyChoice{2};

  // arming, ringing and stopping
  THITimer alarmTimer;
  THIMath difference{THIMath::Op::Subtract};
  THIIf_else momentTest{THIIf_else::Test::LessOrEqual, 0.0};
  THISwitch blinkSwitch{TData("255"), TData("708090")};
  THIHub startFanOut{4};
  THIHub tickFanOut{2};
  THIHub ringingFanOut{2};
  THIHub stopFanOut{2};

  // settings, start with the session, size toggles, on top and the publisher link
  THIGVarContainer settings;
  THIGlobalVar melodyVariable;
  THIGlobalVar onTopVariable;
  TClassMultiElementEx_E64AF0 autostart;
  TClassMultiElementEx_E6B034 widthToggle;
  TClassMultiElementEx_E6F0DC heightToggle;
  THIWinTools onTopTool;
  THIWinExec linkOpener;
  THIHub onTopChange{2};

  // start-up
  THIHub startUp{6};
  THIDoData melodyRecall{TData(0)};
  THIHub melodyRecallFanOut{2};
  THIFormatStr melodyCountText{"Мелодий в базе - %1 шт.", 2};
  THIHub onTopFanOut{2};
  OnTopRecall onTopRecall;
};

}  // namespace zelmo
