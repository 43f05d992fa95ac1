#pragma once
// Timers on the window thread: second timers that share one precise wake a few
// milliseconds after each second boundary of the local clock.

#include <QTimer>
#include <functional>

#include "platform/SecondBeat.h"
#include "platform/Services.h"

namespace zelmo::qt {

// The wake of all second timers: one single-shot precise QTimer, re-armed from the clock
// at every wake, so the clock and the countdown change in one pass and one repaint.
class QtSecondWake final : public platform::SecondWake {
 public:
  using ReadClock = std::function<platform::ClockReading()>;
  // Armed for the boundary itself: the wake comes one to three milliseconds later all the
  // same, as the event loop rounds its wait up to the millisecond and the kernel lets a
  // wait of a second end up to a thousandth of it late. It is never early on the steady
  // clock; a time server's slew of the wall clock could make it so, and then the wake only
  // re-arms for the rest.
  static constexpr int64_t kPastBoundaryMs = 0;

  explicit QtSecondWake(ReadClock readClock);

  // The system's wall clock, and the monotonic clock QTimer waits on.
  static platform::ClockReading systemClock();

 private:
  platform::ClockReading read() const override { return readClock_(); }
  void arm(int64_t ms) override;
  void disarm() override { timer_.stop(); }

  ReadClock readClock_;
  QTimer timer_;
};

class QtTimers final : public platform::Timers {
 public:
  // The clocks are given only by tests that step the wall clock.
  explicit QtTimers(QtSecondWake::ReadClock readClock = &QtSecondWake::systemClock);

  std::unique_ptr<platform::Timer> createSecondTimer(platform::FirstTick first,
                                                     std::function<void()> onTick) override;

 private:
  QtSecondWake secondWake_;
};

}  // namespace zelmo::qt
