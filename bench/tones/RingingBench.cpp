// What ringing costs and how quickly "СТОП" silences it, on each kind of device:
//
// - CPU per second of ringing (user and system time of the process over a few seconds of
//   the melody played through the melody player) on ALSA's file plugin writing into a FIFO
//   read at a sound card's byte rate, on ALSA's null device (which takes samples as fast
//   as they come), and on the sound server of the environment (PulseAudio or PipeWire);
// - the stop latency on the sound server, from stop() to the moment the stream's buffer
//   was flushed (when the server throws the sound away) and the connection closed (the
//   calls are seen by wrapping them at link time).
//
//   zelmo_ringing_bench [seconds] [stops]     (defaults: 5 s, 200 stops)
//
// Without a sound server (none in the environment), its cases say so and are left out.

#include <pulse/pulseaudio.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/tones/PacedFifo.h"
#include "melody/MelodyPlayer.h"
#include "platform/tones/AlsaToneDevice.h"
#include "platform/tones/PulseToneDevice.h"

namespace {

using zelmo::platform::StopSignal;
using zelmo::platform::ToneDevice;
using Clock = std::chrono::steady_clock;

std::atomic<Clock::rep> lastFlush{0};
std::atomic<Clock::rep> lastDisconnect{0};

// The opening of "Утро (Григ)", the default melody, and a rest.
constexpr const char* kMelody = "B_1,360,Gp_1,180,Fp_1,360,E_1,180,Gp_1,180,Fp_1,180,P,360";

double cpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double msBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const size_t at = std::min(values.size() - 1, size_t(p / 100.0 * double(values.size())));
  return values[at];
}

void measureCpu(const char* name, ToneDevice& device, int seconds) {
  zelmo::MelodyPlayer player(device);
  player.addMelody(kMelody);
  player.prepare(0);
  const double before = cpuSeconds();
  const auto start = Clock::now();
  player.start();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  player.stop();
  const double wall = msBetween(start, Clock::now()) / 1000.0;
  // The player thread lets the device go by itself: a moment for it to end.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const double used = cpuSeconds() - before;
  std::printf("%s: %.1f ms of CPU per second of ringing (%.3f s over %.2f s)\n", name,
              used * 1000.0 / wall, used, wall);
}

std::optional<Clock::time_point> awaited(const std::atomic<Clock::rep>& moment) {
  const auto until = Clock::now() + std::chrono::seconds(5);
  while (moment == 0 && Clock::now() < until)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  if (moment == 0) return std::nullopt;
  return Clock::time_point{Clock::duration(moment.load())};
}

void report(const char* what, const std::vector<double>& ms) {
  if (ms.empty()) {
    std::printf("  %s: never\n", what);
    return;
  }
  std::printf("  %s: p50 %.2f ms, p90 %.2f ms, p99 %.2f ms, max %.2f ms\n", what,
              percentile(ms, 50), percentile(ms, 90), percentile(ms, 99), percentile(ms, 100));
}

void measureServerStops(ToneDevice& device, int stops) {
  std::mt19937 random(20261230);
  std::uniform_int_distribution<int> delayMs(150, 300);
  std::vector<double> returned, flushed, closed;
  for (int i = 0; i < stops; ++i) {
    zelmo::MelodyPlayer player(device);
    player.addMelody("A,60000");
    player.prepare(0);
    player.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    lastFlush = 0;
    lastDisconnect = 0;
    const auto clicked = Clock::now();
    player.stop();
    returned.push_back(msBetween(clicked, Clock::now()));
    if (auto at = awaited(lastFlush)) flushed.push_back(msBetween(clicked, *at));
    if (auto at = awaited(lastDisconnect)) closed.push_back(msBetween(clicked, *at));
  }
  std::printf("sound server, stop latency over %d stops of a long tone (goal: p99 under 15 ms)\n",
              stops);
  report("until stop() returned", returned);
  report("until the server's buffer was flushed", flushed);
  report("until the stream was closed", closed);
}

bool serverRuns() {
  StopSignal stop;
  return zelmo::tones::PulseToneDevice::tryOpen(stop) != nullptr;
}

}  // namespace

extern "C" pa_operation* __real_pa_stream_flush(pa_stream* s, pa_stream_success_cb_t cb, void* u);
extern "C" pa_operation* __wrap_pa_stream_flush(pa_stream* s, pa_stream_success_cb_t cb, void* u) {
  pa_operation* operation = __real_pa_stream_flush(s, cb, u);
  lastFlush = Clock::now().time_since_epoch().count();
  return operation;
}
extern "C" void __real_pa_context_disconnect(pa_context* c);
extern "C" void __wrap_pa_context_disconnect(pa_context* c) {
  __real_pa_context_disconnect(c);
  lastDisconnect = Clock::now().time_since_epoch().count();
}

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const int stops = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;

  std::string dir = (std::filesystem::temp_directory_path() / "zelmo-ringing-XXXXXX").string();
  if (::mkdtemp(dir.data()) == nullptr) return 1;
  const std::string fifo = dir + "/card.raw";
  const std::string config = dir + "/asound.conf";
  std::ofstream(config) << "pcm.!default { type file slave.pcm \"nulldev\" file \"" << fifo
                        << "\" format \"raw\" }\n"
                        << "pcm.nulldev { type null }\n"
                        << "pcm.bare { type null }\n";
  // Before the first ALSA call: ALSA reads its configuration once.
  ::setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
  {
    zelmo::tones::bench::PacedFifo card(fifo, 48000 * 2);
    zelmo::tones::AlsaToneDevice paced("default");
    if (card.ready())
      measureCpu("ALSA file plugin into a FIFO read at a card's pace", paced, seconds);
  }
  zelmo::tones::AlsaToneDevice null("bare");
  measureCpu("ALSA null device", null, seconds);
  zelmo::tones::PulseToneDevice server;
  if (serverRuns()) {
    measureCpu("sound server", server, seconds);
    measureServerStops(server, stops);
  } else {
    std::printf("sound server: none runs here; its cases are left out\n");
  }
  std::filesystem::remove_all(dir);
  return 0;
}
