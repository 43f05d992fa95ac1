#pragma once
// Periodic timers on the window thread.

#include <QTimer>
#include <functional>

#include "components/platform/Services.h"

namespace zelmo::qt {

class QtTimer final : public platform::Timer {
 public:
  QtTimer(int intervalMs, std::function<void()> onTick);

  // A running timer keeps its period: starting it again does not move the next tick.
  void start() override;
  void stop() override;
  bool isRunning() const override;

 private:
  void tick();

  std::function<void()> onTick_;
  QTimer timer_;
};

class QtTimers final : public platform::Timers {
 public:
  std::unique_ptr<platform::Timer> createTimer(int intervalMs,
                                               std::function<void()> onTick) override;
};

}  // namespace zelmo::qt
