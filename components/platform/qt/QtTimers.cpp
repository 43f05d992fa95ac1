#include "components/platform/qt/QtTimers.h"

#include <algorithm>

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

std::unique_ptr<platform::Timer> QtTimers::createTimer(int intervalMs,
                                                       std::function<void()> onTick) {
  return std::make_unique<QtTimer>(intervalMs, std::move(onTick));
}

}  // namespace zelmo::qt
