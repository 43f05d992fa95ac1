#pragma once
// The countdown panel "До звонка осталось:": one read-only field that shows, in Russian
// words, how long it is until the alarm.

#include "controls/EditField.h"
#include "controls/GroupBox.h"

namespace zelmo {

class CountdownPanel {
 public:
  CountdownPanel(platform::Windows& windows, platform::Container& parent);

  // The line for that many days left.
  void refresh(double remainingDays);
  // Empty until the next refresh, as at the start of an alarm.
  void blank();

 private:
  controls::GroupBox box_;
  controls::EditField display_;
};

}  // namespace zelmo
