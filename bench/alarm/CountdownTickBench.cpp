// The cost of one counting tick of the alarm: the countdown panel refreshed from the
// remaining time, that is the split, the four quantity words, the line and the display, on
// the test backend; the split and the words alone, for comparison; and the time left worked
// out from the clock's instant and the system's zone rules (TZ=Europe/Berlin), as each tick
// does before it.

#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <memory>

#include "alarm/CountdownPanel.h"
#include "alarm/QuantityWords.h"
#include "alarm/RemainingSplit.h"
#include "core/TimeLine.h"
#include "platform/posix/LocalZone.h"
#include "platform/test/TestPlatform.h"

namespace zelmo {
namespace {

// The remaining time as the ticks see it: one second less on each tick, starting at
// 1 day 2 hours 3 minutes 4.5 seconds, so every unit's text changes now and then.
struct Countdown {
  double days = 1.0 + (2 * 3600 + 3 * 60 + 4.5) / 86400.0;
  void tick() {
    days -= 1.0 / 86400.0;
    if (days <= 0.0) days += 2.0;
  }
};

void CountdownPanelTick(benchmark::State& state) {
  testing::TestPlatform tp;
  std::unique_ptr<platform::MainWindow> window = tp.windows.createMainWindow();
  Countdown countdown;
  CountdownPanel panel(tp.windows, *window);
  const testing::TestControl& display = *tp.windows.nth(testing::ControlType::Edit, 0);
  for (auto _ : state) {
    countdown.tick();
    panel.refresh(countdown.days);
    benchmark::DoNotOptimize(display.text.data());
  }
}
BENCHMARK(CountdownPanelTick);

void SplitOnly(benchmark::State& state) {
  Countdown countdown;
  for (auto _ : state) {
    countdown.tick();
    benchmark::DoNotOptimize(splitRemaining(countdown.days));
  }
}
BENCHMARK(SplitOnly);

void DayWordsOnly(benchmark::State& state) {
  int count = 0;
  for (auto _ : state) {
    count = count >= 200 ? 1 : count + 1;
    benchmark::DoNotOptimize(DayWords.text(count));
  }
}
BENCHMARK(DayWordsOnly);

void TimeLeftOnTheZonesRules(benchmark::State& state) {
  ::setenv("TZ", "Europe/Berlin", 1);
  ::tzset();
  const Moment moment = Moment::of({2024, 10, 27, 7, 0, 0});
  int64_t now = localMs({2024, 10, 26, 20, 0, 0});
  for (auto _ : state) {
    now += 1000;
    benchmark::DoNotOptimize(daysUntil(moment, 0, now, posix::utcOffsetAt));
  }
}
BENCHMARK(TimeLeftOnTheZonesRules);

}  // namespace
}  // namespace zelmo
