// The cost of one counting tick of the alarm: the countdown panel refreshed from the
// remaining time, that is the split, the four quantity words, the line and the display, on
// the test backend; and the split and the words alone, for comparison.

#include <benchmark/benchmark.h>

#include <memory>

#include "alarm/CountdownPanel.h"
#include "alarm/QuantityWords.h"
#include "alarm/RemainingSplit.h"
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

}  // namespace
}  // namespace zelmo
