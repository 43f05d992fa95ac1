#pragma once
// Time for tests: a local clock and second timers that move only when the test says so,
// so a whole alarm runs seconds of its time in microseconds. The timers tick exactly on
// the boundaries; the wall clock can be stepped apart from the steady clock the timers
// are measured on, as a time server or a new time zone does, and the computer can be put
// to sleep.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/SecondBeat.h"
#include "platform/Services.h"

namespace zelmo::testing {

class VirtualClock : public platform::Clock, public platform::Timers {
 public:
  explicit VirtualClock(const LocalTime& start = {2024, 3, 5, 7, 8, 9, 0});
  ~VirtualClock() override;

  LocalTime now() const override;
  std::unique_ptr<platform::Timer> createSecondTimer(platform::FirstTick first,
                                                     std::function<void()> onTick) override;

  // Sets the wall clock alone: the timers' waits go on as they were.
  void setNow(const LocalTime& t);
  // Steps the wall clock forward or back (ms below zero) alone.
  void stepClock(int64_t ms) { nowMs_ += ms; }
  // Moves time forward, firing every timer tick that falls due, in time order.
  void advance(int64_t ms);
  // The computer sleeps for ms: both clocks move on and no timer fires meanwhile; a timer
  // whose tick fell due in the sleep fires once at the next advance, as a system's timers
  // do on resume.
  void suspend(int64_t ms);

  static int64_t toMs(const LocalTime& t);
  static LocalTime fromMs(int64_t ms);

 private:
  class VirtualSecondWake;

  int64_t nowMs_ = 0;     // the wall clock
  int64_t steadyMs_ = 0;  // the clock the waits are measured on, which never steps
  std::unique_ptr<VirtualSecondWake> secondWake_;
};

}  // namespace zelmo::testing
