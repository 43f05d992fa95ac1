/*
 * Runs second timers in virtual time. Timers from createSecondTimer share one VirtualSecondWake,
 * which holds a single due time on the steady clock; advance() jumps from one due time to the next
 * and calls fire(), whose wake() may arm another. The wall clock keeps its distance from the
 * steady clock there, while setNow() moves the wall clock alone, so pending waits keep their due
 * time.
 */
#include "platform/test/VirtualClock.h"

#include <algorithm>
#include <chrono>

namespace zelmo::testing {

// The second timers' one wake, on the steady clock; ticks come on the boundary itself.
class VirtualClock::VirtualSecondWake final : public platform::SecondWake {
 public:
  explicit VirtualSecondWake(VirtualClock& clock) : SecondWake(0), clock_(clock) {}

  bool armed() const { return armed_; }
  int64_t dueSteadyMs() const { return dueSteadyMs_; }
  // Used after a sleep: a due time of 1000 with the steady clock at 5000 becomes 5000, while 8000
  // stays. Left in the past, it would make advance() set both clocks back.
  void overdueAt(int64_t steadyMs) {
    if (armed_) dueSteadyMs_ = std::max(dueSteadyMs_, steadyMs);
  }
  void fire() {
    // Cleared first, so that an arm() made during wake() stays in force.
    armed_ = false;
    wake();
  }

 private:
  platform::ClockReading read() const override { return {clock_.nowMs_, clock_.steadyMs_}; }
  void arm(int64_t ms) override {
    armed_ = true;
    dueSteadyMs_ = clock_.steadyMs_ + ms;
  }
  void disarm() override { armed_ = false; }

  VirtualClock& clock_;
  bool armed_ = false;
  int64_t dueSteadyMs_ = 0;
};

VirtualClock::VirtualClock(const LocalTime& start)
    : nowMs_(toMs(start)), secondWake_(std::make_unique<VirtualSecondWake>(*this)) {}

VirtualClock::~VirtualClock() = default;

LocalTime VirtualClock::now() const {
  return fromMs(nowMs_);
}

std::unique_ptr<platform::Timer> VirtualClock::createSecondTimer(platform::FirstTick first,
                                                                 std::function<void()> onTick) {
  return secondWake_->create(first, std::move(onTick));
}

void VirtualClock::setNow(const LocalTime& t) {
  nowMs_ = toMs(t);
}

void VirtualClock::advance(int64_t ms) {
  const int64_t untilSteady = steadyMs_ + ms;
  // Both clocks move together here.
  const auto wall = [&](int64_t steady) { return steady + (nowMs_ - steadyMs_); };
  while (secondWake_->armed() && secondWake_->dueSteadyMs() <= untilSteady) {
    // The wall clock moves first, since wall() uses the current distance: at wall 9500, steady 500
    // and due 1000 it gives 10000, but with steady already moved it would stay at 9500.
    nowMs_ = wall(secondWake_->dueSteadyMs());
    steadyMs_ = secondWake_->dueSteadyMs();
    secondWake_->fire();
  }
  // A nested advance (inside a modal box) may have gone further already.
  if (steadyMs_ < untilSteady) {
    nowMs_ = wall(untilSteady);
    steadyMs_ = untilSteady;
  }
}

void VirtualClock::suspend(int64_t ms) {
  nowMs_ += ms;
  steadyMs_ += ms;
  secondWake_->overdueAt(steadyMs_);
}

// Local times as milliseconds since 1970-01-01 on the proleptic Gregorian calendar, and back.
int64_t VirtualClock::toMs(const LocalTime& t) {
  using namespace std::chrono;
  const sys_days date{year{t.year} / month{static_cast<unsigned>(t.month)} /
                      day{static_cast<unsigned>(t.day)}};
  return int64_t{date.time_since_epoch().count()} * 86400000 + t.hour * 3600000LL +
         t.minute * 60000LL + t.second * 1000LL + t.millisecond;
}

LocalTime VirtualClock::fromMs(int64_t ms) {
  using namespace std::chrono;
  const sys_time<milliseconds> moment{milliseconds{ms}};
  // Rounds down before 1970 too: -1 gives 1969-12-31 with a rest of 86399999, which is
  // 23:59:59.999.
  const sys_days date = floor<days>(moment);
  const year_month_day civil{date};
  const int64_t rest = (moment - date).count();
  LocalTime t;
  t.year = static_cast<int>(civil.year());
  t.month = static_cast<int>(static_cast<unsigned>(civil.month()));
  t.day = static_cast<int>(static_cast<unsigned>(civil.day()));
  t.hour = static_cast<int>(rest / 3600000);
  t.minute = static_cast<int>(rest / 60000 % 60);
  t.second = static_cast<int>(rest / 1000 % 60);
  t.millisecond = static_cast<int>(rest % 1000);
  return t;
}

}  // namespace zelmo::testing
