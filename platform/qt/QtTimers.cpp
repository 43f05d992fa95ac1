#include "platform/qt/QtTimers.h"

#include <chrono>

namespace zelmo::qt {

QtSecondWake::QtSecondWake(ReadClock readClock)
    : SecondWake(kPastBoundaryMs), readClock_(std::move(readClock)) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [&] { wake(); });
}

// Universal time: its seconds change with the local time's, and reading it costs no look-up
// of the time zone, which is most of the cost of a wake.
platform::ClockReading QtSecondWake::systemClock() {
  using std::chrono::duration_cast;
  using std::chrono::milliseconds;
  const auto wall = std::chrono::system_clock::now().time_since_epoch();
  const auto steady = std::chrono::steady_clock::now().time_since_epoch();
  return {duration_cast<milliseconds>(wall).count(), duration_cast<milliseconds>(steady).count()};
}

void QtSecondWake::arm(int64_t ms) {
  timer_.start(static_cast<int>(ms));
}

QtTimers::QtTimers(QtSecondWake::ReadClock readClock) : secondWake_(std::move(readClock)) {}

std::unique_ptr<platform::Timer> QtTimers::createSecondTimer(platform::FirstTick first,
                                                             std::function<void()> onTick) {
  return secondWake_.create(first, std::move(onTick));
}

}  // namespace zelmo::qt
