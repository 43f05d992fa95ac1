#pragma once
// The computer's own wake-up alarm. A sleeping computer runs no program that could ring,
// so while the alarm is armed the system is asked to wake at its moment; once awake, the
// running alarm finds the moment passed at its next tick and rings by itself.

#include "core/LocalTime.h"

namespace zelmo::platform {

class WakeAlarm {
 public:
  virtual ~WakeAlarm() = default;
  // Wake the computer at the local moment; replaces an earlier request.
  virtual void arm(const LocalTime& moment) = 0;
  // The moment has come: the request is withdrawn, and the computer and its display stay
  // on until disarm(). Called on every ringing tick.
  virtual void ringing() = 0;
  // Withdraws the request and lets the computer sleep again; none when none is held.
  virtual void disarm() = 0;
};

}  // namespace zelmo::platform
