#include "platform/test/VirtualClock.h"

#include <algorithm>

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

// Civil dates to day counts and back (days since 1970-01-01, proleptic Gregorian).
namespace {
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

int64_t VirtualClock::toMs(const LocalTime& t) {
  int64_t days =
      daysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day));
  return days * 86400000 + t.hour * 3600000LL + t.minute * 60000LL + t.second * 1000LL +
         t.millisecond;
}

LocalTime VirtualClock::fromMs(int64_t ms) {
  int64_t days = ms >= 0 ? ms / 86400000 : (ms - 86399999) / 86400000;
  int64_t rest = ms - days * 86400000;
  int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  LocalTime t;
  t.year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
  t.month = static_cast<int>(m);
  t.day = static_cast<int>(d);
  t.hour = static_cast<int>(rest / 3600000);
  t.minute = static_cast<int>(rest / 60000 % 60);
  t.second = static_cast<int>(rest / 1000 % 60);
  t.millisecond = static_cast<int>(rest % 1000);
  return t;
}

}  // namespace zelmo::testing
