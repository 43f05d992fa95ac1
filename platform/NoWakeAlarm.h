#pragma once
// Where the system offers no wake-up alarm: the alarm rings only while the computer is
// awake, as it always has.

#include "platform/WakeAlarm.h"

namespace zelmo::platform {

class NoWakeAlarm final : public WakeAlarm {
 public:
  void arm(const LocalTime&) override {}
  void ringing() override {}
  void disarm() override {}

  static NoWakeAlarm& instance() {
    static NoWakeAlarm none;
    return none;
  }
};

}  // namespace zelmo::platform
