#pragma once
// Time for tests: a local clock and second timers that move only when the test says so,
// so a whole alarm runs seconds of its time in microseconds. The timers tick exactly on
// the boundaries; the wall clock can be stepped apart from the steady clock the timers
// are measured on, as a time server or a new time zone does, and the computer can be put
// to sleep. The clock runs on UTC unless a test gives it a time zone's rules (the system's,
// through the POSIX backend, or a table of its own): then the local time follows them, and
// the hour of a change of summer time is skipped or shown twice as on a real clock.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/TimeLine.h"
#include "platform/SecondBeat.h"
#include "platform/Services.h"

namespace zelmo::testing {

class VirtualClock : public platform::Clock, public platform::Timers {
 public:
  explicit VirtualClock(const LocalTime& start = {2024, 3, 5, 7, 8, 9, 0});
  ~VirtualClock() override;

  LocalTime now() const override;
  int64_t instantNow() const override { return nowMs_; }
  int64_t utcOffsetAt(int64_t instant) const override { return zone_ ? zone_(instant) : 0; }
  std::unique_ptr<platform::Timer> createSecondTimer(platform::FirstTick first,
                                                     std::function<void()> onTick) override;

  // The time zone's rules from now on; the instant stays, the local time follows them.
  void setZone(ZoneRules rules) { zone_ = std::move(rules); }
  // Sets the wall clock alone: the timers' waits go on as they were. A local time shown twice
  // is its first showing; one skipped is the first after the gap.
  void setNow(const LocalTime& t);
  // Steps the wall clock forward or back (ms below zero) alone.
  void stepClock(int64_t ms) { nowMs_ += ms; }
  // Moves time forward, firing every timer tick that falls due, in time order.
  void advance(int64_t ms);
  // The computer sleeps for ms: both clocks move on and no timer fires meanwhile; a timer
  // whose tick fell due in the sleep fires once at the next advance, as a system's timers
  // do on resume.
  void suspend(int64_t ms);

  // A local date and time as milliseconds on its own clock, and back.
  static int64_t toMs(const LocalTime& t) { return localMs(t); }
  static LocalTime fromMs(int64_t ms) { return localTimeOfMs(ms); }

 private:
  class VirtualSecondWake;

  ZoneRules zone_;        // none: UTC
  int64_t nowMs_ = 0;     // the wall clock, an instant
  int64_t steadyMs_ = 0;  // the clock the waits are measured on, which never steps
  std::unique_ptr<VirtualSecondWake> secondWake_;
};

}  // namespace zelmo::testing
