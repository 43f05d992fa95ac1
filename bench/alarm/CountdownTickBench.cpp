// The cost of one counting tick of the alarm: the countdown panel refreshed from the
// remaining time, that is the split, the four quantity word blocks, the formatter and the
// display, on the test backend; and the split and the word blocks alone, for comparison.

#include <benchmark/benchmark.h>

#include <memory>

#include "alarm/CountdownPanel.h"
#include "alarm/DayWords.h"
#include "alarm/RemainingSplit.h"
#include "components/platform/test/TestPlatform.h"

namespace zelmo {
namespace {

// The remaining time as the ticks see it: one second less on each tick, starting at
// 1 day 2 hours 3 minutes 4.5 seconds, so every unit's text changes now and then.
struct Countdown {
  double days = 1.0 + (2 * 3600 + 3 * 60 + 4.5) / 86400.0;
  DataOut Remaining{[&] { return Value(days); }};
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
  connect(panel.Remaining, countdown.Remaining);
  EventDelivery::switchOn();
  const testing::TestControl& display = *tp.windows.nth(testing::ControlKind::Edit, 0);
  for (auto _ : state) {
    countdown.tick();
    panel.Refresh(Value(countdown.days));
    benchmark::DoNotOptimize(display.text.data());
  }
}
BENCHMARK(CountdownPanelTick);

void SplitOnly(benchmark::State& state) {
  Countdown countdown;
  RemainingSplit split;
  connect(split.Remaining, countdown.Remaining);
  EventDelivery::switchOn();
  for (auto _ : state) {
    countdown.tick();
    split.Split();
    benchmark::DoNotOptimize(split.Seconds());
  }
}
BENCHMARK(SplitOnly);

void DayWordsOnly(benchmark::State& state) {
  double count = 0;
  DataOut source{[&count] { return Value(count); }};
  DayWords words;
  connect(words.Count, source);
  EventDelivery::switchOn();
  for (auto _ : state) {
    count = count >= 200 ? 1 : count + 1;
    words.Update();
    benchmark::DoNotOptimize(words.Text());
  }
}
BENCHMARK(DayWordsOnly);

}  // namespace
}  // namespace zelmo
