#pragma once
// The main window of the alarm and everything that lives in it, created, configured and
// wired once, in creation order; members are destroyed in reverse order by themselves.

#include "components/kinds/THIButton.h"
#include "components/kinds/THICheckBox.h"
#include "components/kinds/THIHub.h"
#include "components/kinds/THILED.h"
#include "components/kinds/THILabel.h"
#include "components/kinds/THIMainForm.h"
#include "components/kinds/THITime.h"
#include "components/platform/Platform.h"
#include "display/TClassChildGroupBox_DEFD3C.h"

namespace zelmo {

class TClassMainForm_DF9848 {
 public:
  explicit TClassMainForm_DF9848(platform::Platform& platform);

  // The start step: event delivery on, Created, then visible.
  void start() { form.start(); }

 private:
  platform::Color buttonFace() const;
  platform::Color activeCaption() const;

  platform::Platform& platform_;
  THIMainForm form;
  THITime timeSource;
  // 1 alarm entry panel
  THIButton startButton;                 // 2
  TClassChildGroupBox_DEFD3C timePanel;  // 3
  THILED alarmToggle;                    // 4
  // 5 countdown panel
  THIButton stopButton;       // 6
  THILabel melodyCountLabel;  // 7
  THICheckBox autostartBox;   // 8
  THIBitBtn publisherLink;    // 9
  THIBitBtn widthButton;      // 10
  THICheckBox onTopBox;       // 11
  THILabel spareLabel;        // 12
  THIBitBtn heightButton;     // 13
  // 14 melody panel
  THICheckBox digitStyleBox;  // 15
  THIHub startUp{6};
};

}  // namespace zelmo
