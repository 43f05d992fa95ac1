#include "platform/test/VirtualClock.h"

#include <algorithm>
#include <cstdint>

namespace zelmo::testing {

// The second timers' one wake, on the steady clock; ticks come on the boundary itself.
class VirtualClock::VirtualSecondWake final : public platform::SecondWake {
 public:
  explicit VirtualSecondWake(VirtualClock& clock) : SecondWake(0), clock_(clock) {}

  bool armed() const { return armed_; }
  int64_t dueSteadyMs() const { return dueSteadyMs_; }
  void overdueAt(int64_t steadyMs) {
    if (armed_) dueSteadyMs_ = std::max(dueSteadyMs_, steadyMs);
  }
  void fire() {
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
  return fromMs(nowMs_ + utcOffsetAt(nowMs_));
}

std::unique_ptr<platform::Timer> VirtualClock::createSecondTimer(platform::FirstTick first,
                                                                 std::function<void()> onTick) {
  return secondWake_->create(first, std::move(onTick));
}

void VirtualClock::setNow(const LocalTime& t) {
  nowMs_ = instantOf(t, INT64_MIN, [this](int64_t instant) { return utcOffsetAt(instant); });
}

void VirtualClock::advance(int64_t ms) {
  const int64_t untilSteady = steadyMs_ + ms;
  // Both clocks move together here.
  const auto wall = [&](int64_t steady) { return steady + (nowMs_ - steadyMs_); };
  while (secondWake_->armed() && secondWake_->dueSteadyMs() <= untilSteady) {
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

}  // namespace zelmo::testing
