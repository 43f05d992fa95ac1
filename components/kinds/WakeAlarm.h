#pragma once
// The computer's wake-up alarm as a component. Arm asks the system to wake the computer at
// the moment read through Moment (a day number), replacing an earlier request; a moment
// that names no date withdraws it instead. Ringing withdraws it and keeps the computer
// awake; Disarm withdraws it and lets the computer sleep.

#include "components/core/DayNumber.h"
#include "components/core/Points.h"
#include "components/platform/WakeAlarm.h"

namespace zelmo::kinds {

class WakeAlarm {
 public:
  // inputs
  Input Arm{[&](Value&) { arm(); }};
  Input Ringing{[&](Value&) { alarm_.ringing(); }};
  Input Disarm{[&](Value&) { alarm_.disarm(); }};
  // data points
  DataIn Moment;

  explicit WakeAlarm(platform::WakeAlarm& alarm) : alarm_(alarm) {}

 private:
  void arm() {
    if (auto moment = localTimeAt(Moment.pull().toReal()))
      alarm_.arm(*moment);
    else
      alarm_.disarm();
  }

  platform::WakeAlarm& alarm_;
};

}  // namespace zelmo::kinds
