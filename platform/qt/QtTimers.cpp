#include "platform/qt/QtTimers.h"

#include <algorithm>
#include <chrono>

namespace zelmo::qt {

namespace {

// Shorter periods are raised to that, as the desktop's own timers do.
constexpr int kShortestIntervalMs = 10;

}  // namespace

QtTimer::QtTimer(int intervalMs, std::function<void()> onTick) : onTick_(std::move(onTick)) {
  // Precise: a one-second display must not drift across second boundaries.
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(std::max(kShortestIntervalMs, intervalMs));
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [&] { tick(); });
}

void QtTimer::start() {
  if (!timer_.isActive()) timer_.start();
}

void QtTimer::stop() {
  timer_.stop();
}

bool QtTimer::isRunning() const {
  return timer_.isActive();
}

void QtTimer::tick() {
  if (onTick_) onTick_();
}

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

std::unique_ptr<platform::Timer> QtTimers::createTimer(int intervalMs,
                                                       std::function<void()> onTick) {
  return std::make_unique<QtTimer>(intervalMs, std::move(onTick));
}

std::unique_ptr<platform::Timer> QtTimers::createSecondTimer(platform::FirstTick first,
                                                             std::function<void()> onTick) {
  return secondWake_.create(first, std::move(onTick));
}

}  // namespace zelmo::qt
