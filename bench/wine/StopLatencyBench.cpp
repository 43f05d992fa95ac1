// Stop latency of the waveOut tone device: how long after the stop is raised a long tone's
// beep() returns, the device reset included. Run under wine with the sound going to a
// stream paced like a sound card (bench/wine/run.sh sets it up).
//
//   zelmo_waveout_stop_bench [stops]     (default: 50)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "platform/win32/WaveOutToneDevice.h"

using Clock = std::chrono::steady_clock;

int main(int argc, char** argv) {
  const int stops = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  zelmo::win32::WaveOutToneDevice device;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> into(150, 400);
  std::vector<double> latencies;
  for (int i = 0; i < stops; ++i) {
    // A stop and a stream of its own for each round, as each playback has.
    zelmo::platform::StopSignal stop;
    auto session = device.tryOpen(stop);
    if (!session) {
      std::fprintf(stderr, "no wave device opens\n");
      return 1;
    }
    Clock::time_point returned;
    std::thread player([&] {
      session->beep(440, 5000);
      returned = Clock::now();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(into(random)));
    const Clock::time_point raised = Clock::now();
    stop.raise();
    player.join();
    latencies.push_back(std::chrono::duration<double, std::milli>(returned - raised).count());
  }
  std::sort(latencies.begin(), latencies.end());
  auto at = [&](double q) { return latencies[size_t(q * double(latencies.size() - 1))]; };
  std::printf("waveOut stop latency over %d stops: median %.1f ms, p95 %.1f ms, max %.1f ms\n",
              stops, at(0.5), at(0.95), latencies.back());
  return 0;
}
