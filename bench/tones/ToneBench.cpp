// Stop latency and pass length of the ALSA tone device on streams paced like a sound card
// (ALSA's file plugin writing into a FIFO that is read at the card's byte rate), and the
// pass length of the silent fallback.
//
//   zelmo_tones_bench [stops] [passes]     (defaults: 200 stops, 10 passes)
//
// The stop is measured through the melody player, as the "СТОП" click reaches it, during a
// long tone, until three moments: stop() returned (the window thread free again), the
// stream was dropped (when a card falls silent; the call is seen by wrapping snd_pcm_drop
// at link time) and the stream was closed (the player thread let the device go; that also
// holds the file plugin writing out, when dropped, the buffer that it keeps back).
//
// A pipe wakes its writer only when a whole page (4096 bytes) has been read. On the
// 48 kHz mono 16-bit stream that is 42.7 ms of sound, coarser than the 10 ms periods at
// which a card wakes the writer, and the file plugin writes into the pipe inside
// snd_pcm_writei, blocking even on a stream opened without blocking; so the stop latency
// is also measured on a stream widened to 32-bit stereo by ALSA's plug plugin, where a
// page is 10.7 ms as on a card. On the stalled FIFO the reader stops reading before the
// stop and goes on a while after it, as a sound server that hangs and comes back.

#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/tones/PacedFifo.h"
#include "melody/MelodyPlayer.h"
#include "platform/tones/AlsaToneDevice.h"
#include "platform/tones/SilentToneDevice.h"

namespace {

using zelmo::platform::StopSignal;
using zelmo::platform::ToneDevice;
using zelmo::tones::AlsaToneDevice;
using zelmo::tones::bench::PacedFifo;
using Clock = std::chrono::steady_clock;

std::atomic<Clock::rep> lastDrop{0};
std::atomic<Clock::rep> lastClose{0};

constexpr long long kMonoBytesPerSecond = 48000 * 2;
constexpr long long kWideBytesPerSecond = 48000 * 8;

double msBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const size_t at = std::min(values.size() - 1, size_t(p / 100.0 * double(values.size())));
  return values[at];
}

void report(const char* what, const std::vector<double>& ms) {
  std::printf("%s: p50 %.2f ms, p90 %.2f ms, p99 %.2f ms, max %.2f ms\n", what, percentile(ms, 50),
              percentile(ms, 90), percentile(ms, 99), percentile(ms, 100));
}

// Waits (bounded) until the moment is taken; the moment, or none.
std::optional<Clock::time_point> awaited(const std::atomic<Clock::rep>& moment,
                                         std::chrono::milliseconds patience) {
  const auto until = Clock::now() + patience;
  while (moment == 0 && Clock::now() < until)
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  if (moment == 0) return std::nullopt;
  return Clock::time_point{Clock::duration(moment.load())};
}

struct StopTimes {
  std::vector<double> returned;
  std::vector<double> dropped;
  std::vector<double> closed;
  std::atomic<int> droppedWhileStalled{0};
};

// One "СТОП" during a minute-long tone, 120 to 220 ms after "СТАРТ" (the pause of 100 ms
// and the opening of the stream come first). With a stall the reader stops 100 ms before
// the stop, long enough for the pipe and the buffer to fill, and goes on 300 ms after it.
void stopOnce(ToneDevice& device, PacedFifo* stalled, int delayMs, StopTimes& times) {
  zelmo::MelodyPlayer player(device);
  player.addMelody("A,60000");
  player.prepare(0);
  player.start();
  std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
  if (stalled) {
    stalled->pause();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  lastDrop = 0;
  lastClose = 0;
  const auto clicked = Clock::now();
  // The reader goes on by itself, whether Stop has returned or still waits.
  std::thread comeBack;
  if (stalled) {
    comeBack = std::thread([&] {
      std::this_thread::sleep_until(clicked + std::chrono::milliseconds(300));
      if (lastDrop != 0) ++times.droppedWhileStalled;
      stalled->resume();
    });
  }
  player.stop();
  times.returned.push_back(msBetween(clicked, Clock::now()));
  if (comeBack.joinable()) comeBack.join();
  const auto dropped = awaited(lastDrop, std::chrono::seconds(10));
  const auto closed = awaited(lastClose, std::chrono::seconds(10));
  if (dropped) times.dropped.push_back(msBetween(clicked, *dropped));
  if (closed) times.closed.push_back(msBetween(clicked, *closed));
}

void measureStopLatency(const char* name, const std::string& pcm, int stops,
                        PacedFifo* stalled = nullptr) {
  std::mt19937 random(20240229);
  std::uniform_int_distribution<int> delayMs(120, 220);
  AlsaToneDevice device(pcm);
  StopTimes times;
  for (int i = 0; i < stops; ++i) stopOnce(device, stalled, delayMs(random), times);
  std::printf("%s, stop latency over %d stops of a long tone (goal: p99 under 15 ms)\n", name,
              stops);
  report("  until stop() returned", times.returned);
  if (stalled) {
    std::printf("  dropped while the reader was stalled: %d of %d\n",
                times.droppedWhileStalled.load(), stops);
  }
  if (times.dropped.empty() || times.closed.empty()) {
    std::printf("  the stream was not dropped and closed\n");
    return;
  }
  report("  until dropped", times.dropped);
  report("  until closed", times.closed);
}

// Passes of 20 tones of 50 ms each against 1000 ms, and the drift of their sum.
void measurePasses(const char* name, ToneDevice& device, int passes) {
  StopSignal stop;
  auto session = device.open(stop);
  // Like the player's pause before a pass: the stream's buffers fill with silence first.
  session->sleep(300);
  static const int kNotes[] = {262, 294, 330, 349, 392, 440, 494, 523, 587, 659};
  const auto first = Clock::now();
  auto start = first;
  double worst = 0;
  std::printf("%s, pass lengths (ms):", name);
  for (int pass = 0; pass < passes; ++pass) {
    for (int item = 0; item < 20; ++item) session->beep(kNotes[item % 10], 50);
    const auto end = Clock::now();
    const double length = msBetween(start, end);
    worst = std::max(worst, std::abs(length - 1000.0) / 10.0);
    std::printf(" %.2f", length);
    start = end;
  }
  const double total = msBetween(first, start);
  std::printf(
      "\n%s: worst pass off by %.3f %%, %d passes took %.2f ms (drift %+.2f ms; "
      "goal: inside 0.5 %%, no drift)\n",
      name, worst, passes, total, total - 1000.0 * passes);
}

// "default": the mono stream as it is; "wide": the same widened to 32-bit stereo.
std::string writeConfig(const std::string& dir, const std::string& mono, const std::string& wide) {
  const std::string path = dir + "/asound.conf";
  std::ofstream(path) << "pcm.!default { type file slave.pcm \"nulldev\" file \"" << mono
                      << "\" format \"raw\" }\n"
                      << "pcm.wide { type plug slave { pcm \"widefile\" format S32_LE channels 2 "
                         "rate 48000 } }\n"
                      << "pcm.widefile { type file slave.pcm \"nulldev\" file \"" << wide
                      << "\" format \"raw\" }\n"
                      << "pcm.nulldev { type null }\n";
  return path;
}

}  // namespace

// In front of the library's own: the tone device finds its functions in the program's
// global scope, where this program's come first.
extern "C" int snd_pcm_drop(snd_pcm_t* pcm) {
  static const auto real =
      reinterpret_cast<decltype(&snd_pcm_drop)>(dlsym(RTLD_NEXT, "snd_pcm_drop"));
  lastDrop = Clock::now().time_since_epoch().count();
  return real(pcm);
}
extern "C" int snd_pcm_close(snd_pcm_t* pcm) {
  static const auto real =
      reinterpret_cast<decltype(&snd_pcm_close)>(dlsym(RTLD_NEXT, "snd_pcm_close"));
  const int result = real(pcm);
  lastClose = Clock::now().time_since_epoch().count();
  return result;
}

int main(int argc, char** argv) {
  const int stops = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  const int passes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;

  std::string dir = (std::filesystem::temp_directory_path() / "zelmo-tones-bench-XXXXXX").string();
  if (::mkdtemp(dir.data()) == nullptr) return 1;
  const std::string mono = dir + "/mono.raw";
  const std::string wide = dir + "/wide.raw";
  // Before the first ALSA call: ALSA reads its configuration once.
  ::setenv("ALSA_CONFIG_PATH", writeConfig(dir, mono, wide).c_str(), 1);
  int result = 0;
  {
    PacedFifo monoCard(mono, kMonoBytesPerSecond);
    PacedFifo wideCard(wide, kWideBytesPerSecond);
    if (monoCard.ready() && wideCard.ready()) {
      measureStopLatency("ALSA mono 16-bit, 42.7 ms pages", "default", stops);
      measureStopLatency("ALSA widened to 32-bit stereo, 10.7 ms pages", "wide", stops);
      measureStopLatency("ALSA mono 16-bit, the reader stalled", "default", std::max(1, stops / 10),
                         &monoCard);
      AlsaToneDevice alsa;
      measurePasses("ALSA mono 16-bit on the paced FIFO", alsa, passes);
    } else {
      std::printf("the paced FIFOs could not be made in %s\n", dir.c_str());
      result = 1;
    }
  }
  zelmo::tones::SilentToneDevice silent;
  measurePasses("silent waits", silent, passes);
  std::filesystem::remove_all(dir);
  return result;
}
