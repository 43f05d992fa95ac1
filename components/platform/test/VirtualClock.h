#pragma once
// Time for tests: a local clock and periodic timers that move only when the test says so,
// so a whole alarm runs seconds of its time in microseconds.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "components/platform/Services.h"

namespace zelmo::testing {

class VirtualClock : public platform::Clock, public platform::Timers {
 public:
  explicit VirtualClock(const LocalTime& start = {2024, 3, 5, 7, 8, 9, 0});

  LocalTime now() const override;
  std::unique_ptr<platform::Timer> createTimer(int intervalMs,
                                               std::function<void()> onTick) override;

  void setNow(const LocalTime& t);
  // Moves time forward, firing every timer tick that falls due, in time order.
  void advance(int64_t ms);

  static int64_t toMs(const LocalTime& t);
  static LocalTime fromMs(int64_t ms);

 private:
  class VirtualTimer;
  void forget(VirtualTimer* timer);
  VirtualTimer* nextDue(int64_t until) const;

  int64_t nowMs_ = 0;
  std::vector<VirtualTimer*> timers_;
};

}  // namespace zelmo::testing
