// What ringing costs and how quickly "СТОП" silences it, on each kind of device:
//
// - CPU and wake-ups (context switches) per second of ringing (user and system time of the
//   process over a few seconds of the melody played through the melody player) on ALSA's
//   file plugin writing into a FIFO read at a sound card's byte rate, on ALSA's null device
//   (which takes samples as fast as they come), and on the sound server of the environment
//   (PulseAudio or PipeWire), with the server's own CPU where ZELMO_SOUND_SERVER_PIDS names
//   its processes (bench/tones/with-sound-server.sh does);
// - the stop latency on the sound server, from stop() to the moment the stream's buffer
//   was flushed (when the server throws the sound away) and the connection closed (the
//   calls are seen by putting wrappers in front of them), and until the last sound heard:
//   the default sink's monitor is recorded, and the last loud sample's moment is its
//   chunk's arrival less the frames after it, an upper bound of when the sink played it.
//
//   zelmo_ringing_bench [seconds] [stops]     (defaults: 5 s, 200 stops)
//
// Without a sound server (none in the environment), its cases say so and are left out.

#include <dlfcn.h>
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
#include <sstream>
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

long contextSwitches() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_nvcsw + usage.ru_nivcsw;
}

// CPU time of the sound server's processes named in ZELMO_SOUND_SERVER_PIDS, in seconds.
double serverCpuSeconds() {
  const char* pids = std::getenv("ZELMO_SOUND_SERVER_PIDS");
  if (pids == nullptr) return 0;
  std::istringstream list(pids);
  long long total = 0;
  for (std::string pid; list >> pid;) {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + pid + "/task", error)) {
      std::ifstream schedstat(task.path() / "schedstat");
      long long onCpu = 0;
      if (schedstat >> onCpu) total += onCpu;
    }
  }
  return double(total) / 1e9;
}

double msBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

double percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const size_t at = std::min(values.size() - 1, size_t(p / 100.0 * double(values.size())));
  return values[at];
}

void measureCpu(const char* name, ToneDevice& device, int seconds, bool server = false) {
  zelmo::MelodyPlayer player(device);
  player.addMelody(kMelody);
  player.prepare(0);
  const double before = cpuSeconds();
  const double serverBefore = serverCpuSeconds();
  const long switchesBefore = contextSwitches();
  const auto start = Clock::now();
  player.start();
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  player.stop();
  const double wall = msBetween(start, Clock::now()) / 1000.0;
  // The player thread lets the device go by itself: a moment for it to end.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const double used = cpuSeconds() - before;
  const double wakes = double(contextSwitches() - switchesBefore) / wall;
  std::printf("%s: %.1f ms of CPU and %.1f wake-ups per second of ringing (%.3f s over %.2f s)\n",
              name, used * 1000.0 / wall, wakes, used, wall);
  if (server && std::getenv("ZELMO_SOUND_SERVER_PIDS") != nullptr) {
    std::printf("  the sound server meanwhile: %.1f ms of CPU per second\n",
                (serverCpuSeconds() - serverBefore) * 1000.0 / wall);
  }
}

// The default sink's monitor, recorded on a loop thread of its own: the estimated moment of
// the last loud sample heard.
class SinkMonitor {
 public:
  SinkMonitor() {
    loop_ = pa_threaded_mainloop_new();
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "zelmo-ringing-bench");
    pa_context_set_state_callback(context_, &SinkMonitor::signal, this);
    pa_threaded_mainloop_lock(loop_);
    pa_threaded_mainloop_start(loop_);
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
      while (PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)) &&
             pa_context_get_state(context_) != PA_CONTEXT_READY) {
        pa_threaded_mainloop_wait(loop_);
      }
    }
    if (pa_context_get_state(context_) == PA_CONTEXT_READY) record();
    pa_threaded_mainloop_unlock(loop_);
  }
  ~SinkMonitor() {
    pa_threaded_mainloop_stop(loop_);
    if (stream_ != nullptr) pa_stream_unref(stream_);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    pa_threaded_mainloop_free(loop_);
  }
  SinkMonitor(const SinkMonitor&) = delete;
  SinkMonitor& operator=(const SinkMonitor&) = delete;

  bool ready() const { return ready_; }
  Clock::time_point lastLoud() const {
    return Clock::time_point{Clock::duration(lastLoud_.load())};
  }

 private:
  static constexpr unsigned kRate = 48000;
  static constexpr int kLoud = 1000;

  void record() {
    const pa_sample_spec format{PA_SAMPLE_S16NE, kRate, 1};
    stream_ = pa_stream_new(context_, "monitor", &format, nullptr);
    pa_buffer_attr buffer{};
    buffer.maxlength = uint32_t(-1);
    buffer.fragsize = kRate / 1000 * 2 * 2;  // 2 ms
    pa_stream_set_read_callback(stream_, &SinkMonitor::read, this);
    pa_stream_set_state_callback(stream_, &SinkMonitor::streamSignal, this);
    if (pa_stream_connect_record(stream_, "@DEFAULT_MONITOR@", &buffer, PA_STREAM_ADJUST_LATENCY) <
        0) {
      return;
    }
    while (pa_stream_get_state(stream_) == PA_STREAM_CREATING) pa_threaded_mainloop_wait(loop_);
    ready_ = pa_stream_get_state(stream_) == PA_STREAM_READY;
  }

  static void signal(pa_context*, void* self) {
    pa_threaded_mainloop_signal(static_cast<SinkMonitor*>(self)->loop_, 0);
  }
  static void streamSignal(pa_stream*, void* self) {
    pa_threaded_mainloop_signal(static_cast<SinkMonitor*>(self)->loop_, 0);
  }
  static void read(pa_stream* stream, size_t, void* self) {
    auto* monitor = static_cast<SinkMonitor*>(self);
    const auto arrived = Clock::now();
    const void* data = nullptr;
    size_t bytes = 0;
    while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0) {
      if (bytes == 0) break;
      if (data != nullptr) {
        const auto* samples = static_cast<const int16_t*>(data);
        const size_t count = bytes / sizeof(int16_t);
        for (size_t i = count; i-- > 0;) {
          if (samples[i] > kLoud || samples[i] < -kLoud) {
            const auto after =
                std::chrono::nanoseconds(int64_t(count - 1 - i) * 1000000000 / kRate);
            monitor->lastLoud_ = (arrived - after).time_since_epoch().count();
            break;
          }
        }
      }
      pa_stream_drop(stream);
    }
  }

  pa_threaded_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
  bool ready_ = false;
  std::atomic<Clock::rep> lastLoud_{0};
};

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
  std::vector<double> returned, flushed, closed, silent;
  SinkMonitor monitor;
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
    if (monitor.ready()) {
      // Longer than the server's buffer and the monitor's own latency.
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      silent.push_back(std::max(0.0, msBetween(clicked, monitor.lastLoud())));
    }
  }
  std::printf("sound server, stop latency over %d stops of a long tone (goal: p99 under 15 ms)\n",
              stops);
  report("until stop() returned", returned);
  report("until the server's buffer was flushed", flushed);
  report("until the stream was closed", closed);
  if (monitor.ready()) {
    report("until the last loud sample recorded from the sink", silent);
  } else {
    std::printf("  the sink's monitor could not be recorded\n");
  }
}

bool serverRuns() {
  StopSignal stop;
  return zelmo::tones::PulseToneDevice::tryOpen(stop) != nullptr;
}

}  // namespace

// In front of the library's own: the tone device finds its functions in the program's
// global scope, where this program's come first.
extern "C" pa_operation* pa_stream_flush(pa_stream* s, pa_stream_success_cb_t cb, void* u) {
  static const auto real =
      reinterpret_cast<decltype(&pa_stream_flush)>(dlsym(RTLD_NEXT, "pa_stream_flush"));
  pa_operation* operation = real(s, cb, u);
  lastFlush = Clock::now().time_since_epoch().count();
  return operation;
}
extern "C" void pa_context_disconnect(pa_context* c) {
  static const auto real =
      reinterpret_cast<decltype(&pa_context_disconnect)>(dlsym(RTLD_NEXT, "pa_context_disconnect"));
  real(c);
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
    measureCpu("sound server", server, seconds, true);
    measureServerStops(server, stops);
  } else {
    std::printf("sound server: none runs here; its cases are left out\n");
  }
  std::filesystem::remove_all(dir);
  return 0;
}
