#include "platform/test/VirtualClock.h"

#include <algorithm>
#include <cstdint>

namespace zelmo::testing {

class VirtualClock::VirtualTimer : public platform::Timer {
 public:
  VirtualTimer(VirtualClock& clock, int intervalMs, std::function<void()> onTick)
      : clock_(clock), interval_(intervalMs), onTick_(std::move(onTick)) {}
  ~VirtualTimer() override { clock_.forget(this); }

  void start() override {
    if (running_) return;
    running_ = true;
    due_ = clock_.nowMs_ + interval_;
  }
  void stop() override { running_ = false; }
  bool isRunning() const override { return running_; }

  int64_t due() const { return due_; }
  void overdueAt(int64_t ms) { due_ = std::max(due_, ms); }
  void tick() {
    due_ += interval_;
    onTick_();
  }

 private:
  VirtualClock& clock_;
  int interval_;
  std::function<void()> onTick_;
  bool running_ = false;
  int64_t due_ = 0;
};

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

std::unique_ptr<platform::Timer> VirtualClock::createTimer(int intervalMs,
                                                           std::function<void()> onTick) {
  auto timer = std::make_unique<VirtualTimer>(*this, intervalMs, std::move(onTick));
  timers_.push_back(timer.get());
  return timer;
}

std::unique_ptr<platform::Timer> VirtualClock::createSecondTimer(platform::FirstTick first,
                                                                 std::function<void()> onTick) {
  return secondWake_->create(first, std::move(onTick));
}

void VirtualClock::setNow(const LocalTime& t) {
  nowMs_ = instantOf(t, INT64_MIN, [this](int64_t instant) { return utcOffsetAt(instant); });
}

VirtualClock::VirtualTimer* VirtualClock::nextDue(int64_t until) const {
  VirtualTimer* next = nullptr;
  for (VirtualTimer* t : timers_)
    if (t->isRunning() && t->due() <= until && (!next || t->due() < next->due())) next = t;
  return next;
}

void VirtualClock::advance(int64_t ms) {
  const int64_t untilSteady = steadyMs_ + ms;
  // Both clocks move together here; the periodic timers are due on the wall clock.
  const auto wall = [&](int64_t steady) { return steady + (nowMs_ - steadyMs_); };
  for (;;) {
    VirtualTimer* timer = nextDue(wall(untilSteady));
    const bool wakeDue = secondWake_->armed() && secondWake_->dueSteadyMs() <= untilSteady;
    if (!timer && !wakeDue) break;
    if (wakeDue && (!timer || wall(secondWake_->dueSteadyMs()) <= timer->due())) {
      nowMs_ = wall(secondWake_->dueSteadyMs());
      steadyMs_ = secondWake_->dueSteadyMs();
      secondWake_->fire();
    } else {
      steadyMs_ += std::max<int64_t>(0, timer->due() - nowMs_);
      nowMs_ = timer->due();
      timer->tick();
    }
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
  for (VirtualTimer* timer : timers_) timer->overdueAt(nowMs_);
  secondWake_->overdueAt(steadyMs_);
}

void VirtualClock::forget(VirtualTimer* timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

}  // namespace zelmo::testing
