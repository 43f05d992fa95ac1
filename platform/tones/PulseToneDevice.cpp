#include "platform/tones/PulseToneDevice.h"

#include <chrono>
#include <vector>

#include "platform/tones/DeferredSession.h"
#include "platform/tones/FrameClock.h"
#include "platform/tones/PulseLibrary.h"
#include "platform/tones/SquareWave.h"
#include "platform/tones/ToneClock.h"

namespace zelmo::tones {

namespace {

constexpr const char* kProgramName = "Zelmo";
// UTF-8, as the protocol wants it.
const char* const kStreamName = reinterpret_cast<const char*>(u8"Будильник");
constexpr unsigned kBytesPerFrame = sizeof(int16_t);
constexpr int kFlushWaitMs = 100;

// Called only once tryOpen found the library.
const PulseLibrary& pa() {
  return *pulseLibrary();
}

uint32_t bytesFor(unsigned ms) {
  return PulseToneDevice::kRate * ms / 1000 * kBytesPerFrame;
}

// The names the desktop shows the stream under. No media role: a role's volume is shared by
// every stream in it (the event role's is the desktop's alert volume), while a stream without
// one has its volume remembered under the program's id.
pa_proplist* programProperties() {
  pa_proplist* props = pa().proplist_new();
  pa().proplist_sets(props, PA_PROP_APPLICATION_NAME, kProgramName);
  pa().proplist_sets(props, PA_PROP_APPLICATION_ID, ZELMO_APP_ID);
  pa().proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, "zelmo");
  pa().proplist_sets(props, PA_PROP_MEDIA_NAME, kStreamName);
  return props;
}

// The main loop, the connection and the stream of one session, waited on in polls that
// the stop signal wakes.
class PulseStream {
 public:
  explicit PulseStream(const platform::StopSignal& stop) : stop_(stop) {
    loop_ = pa().mainloop_new();
    if (loop_ == nullptr) return;
    // Runs on the raising thread: pa_mainloop_wakeup only writes to the loop's pipe.
    stop_.setWakeUp([loop = loop_] { pa().mainloop_wakeup(loop); });
  }
  ~PulseStream() {
    if (stream_ != nullptr) {
      pa().stream_disconnect(stream_);
      pa().stream_unref(stream_);
    }
    if (context_ != nullptr) {
      pa().context_disconnect(context_);
      pa().context_unref(context_);
    }
    if (loop_ == nullptr) return;
    stop_.setWakeUp({});
    pa().mainloop_free(loop_);
  }
  PulseStream(const PulseStream&) = delete;
  PulseStream& operator=(const PulseStream&) = delete;

  bool connect() {
    if (loop_ == nullptr) return false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(PulseToneDevice::kConnectMs);
    pa_proplist* props = programProperties();
    context_ = pa().context_new_with_proplist(pa().mainloop_get_api(loop_), kProgramName, props);
    pa().proplist_free(props);
    // No server is started for the alarm: without one the next device is tried at once.
    if (context_ == nullptr ||
        pa().context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
      return false;
    }
    while (pa().context_get_state(context_) != PA_CONTEXT_READY) {
      if (!PA_CONTEXT_IS_GOOD(pa().context_get_state(context_)) || !iterateUntil(deadline)) {
        return false;
      }
    }
    return openStream(deadline);
  }

  // Frames the server takes now; 0 after a wait for room that the stop or a failure
  // ended, or that is to be asked again.
  size_t room() {
    if (!good()) return 0;
    const size_t bytes = pa().stream_writable_size(stream_);
    if (bytes != size_t(-1) && bytes >= kBytesPerFrame) return bytes / kBytesPerFrame;
    iterate(true);
    return 0;
  }
  bool write(const int16_t* samples, size_t count) {
    return pa().stream_write(stream_, samples, count * kBytesPerFrame, nullptr, 0,
                             PA_SEEK_RELATIVE) == 0;
  }
  bool good() const {
    return pa().context_get_state(context_) == PA_CONTEXT_READY &&
           pa().stream_get_state(stream_) == PA_STREAM_READY;
  }

  // What the server holds is thrown away, so the sound ends at once; the request is
  // seen through within a bound, as the stop is raised already.
  void flush() {
    if (!good()) return;
    finish(pa().stream_flush(stream_, nullptr, nullptr), false);
  }
  // Plays out what the server holds; a stop raised meanwhile cuts it.
  void drain() {
    if (!good()) return;
    finish(pa().stream_drain(stream_, nullptr, nullptr), true);
  }

 private:
  using Clock = std::chrono::steady_clock;

  bool openStream(Clock::time_point deadline) {
    const pa_sample_spec format{PA_SAMPLE_S16NE, PulseToneDevice::kRate, 1};  // mono, 16 bit
    pa_proplist* props = programProperties();
    stream_ = pa().stream_new_with_proplist(context_, kStreamName, &format, nullptr, props);
    pa().proplist_free(props);
    if (stream_ == nullptr) return false;
    pa_buffer_attr buffer{};
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = bytesFor(PulseToneDevice::kBufferMs);
    buffer.prebuf = uint32_t(-1);
    buffer.minreq = bytesFor(PulseToneDevice::kRequestMs);
    buffer.fragsize = uint32_t(-1);
    if (pa().stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                     nullptr) < 0) {
      return false;
    }
    while (pa().stream_get_state(stream_) != PA_STREAM_READY) {
      if (!PA_STREAM_IS_GOOD(pa().stream_get_state(stream_)) || !iterateUntil(deadline)) {
        return false;
      }
    }
    return true;
  }

  // One poll of the loop, at most until the deadline; false when it has passed, the stop
  // was raised or the loop failed.
  bool iterateUntil(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
    if (left <= 0 || stop_.isRaised()) return false;
    if (pa().mainloop_prepare(loop_, int(left)) < 0 || pa().mainloop_poll(loop_) < 0 ||
        pa().mainloop_dispatch(loop_) < 0) {
      return false;
    }
    return !stop_.isRaised();
  }
  void iterate(bool block) { pa().mainloop_iterate(loop_, block ? 1 : 0, nullptr); }

  void finish(pa_operation* operation, bool stoppable) {
    if (operation == nullptr) return;
    const auto deadline = Clock::now() + std::chrono::milliseconds(kFlushWaitMs);
    while (pa().operation_get_state(operation) == PA_OPERATION_RUNNING && good()) {
      if (stoppable) {
        if (stop_.isRaised()) break;
        iterate(true);
      } else {
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        if (left.count() <= 0) break;
        if (pa().mainloop_prepare(loop_, int(left.count())) < 0 || pa().mainloop_poll(loop_) < 0 ||
            pa().mainloop_dispatch(loop_) < 0) {
          break;
        }
      }
    }
    pa().operation_unref(operation);
  }

  const platform::StopSignal& stop_;
  pa_mainloop* loop_ = nullptr;
  pa_context* context_ = nullptr;
  pa_stream* stream_ = nullptr;
};

class PulseToneSession : public platform::ToneSession {
 public:
  PulseToneSession(std::unique_ptr<PulseStream> stream, const platform::StopSignal& stop)
      : stream_(std::move(stream)),
        stop_(stop),
        chunk_(PulseToneDevice::kRate * PulseToneDevice::kRequestMs / 1000),
        frames_(PulseToneDevice::kRate) {}

  ~PulseToneSession() override {
    // Played out when the melody ended by itself; cut at once when it was stopped.
    if (stop_.isRaised()) {
      stream_->flush();
    } else if (playing_) {
      stream_->drain();
    }
  }

  void beep(int hz, int ms) override {
    const unsigned rate = PulseToneDevice::kRate;
    play(SquareWave(hz >= 20 && hz <= int(rate / 2) ? hz : 0, frames_.framesFor(ms), rate));
  }
  void sleep(int ms) override {
    play(SquareWave(0, frames_.framesFor(ms), PulseToneDevice::kRate));
  }

 private:
  // As much at a time as the server asks for, so that the player wakes seldom; a raised stop
  // is seen before every chunk and the server's clock paces the melody.
  void play(SquareWave wave) {
    while (!wave.done()) {
      if (stop_.isRaised()) return halt();
      if (!stream_->good()) return waitSilently(wave.remaining());
      const size_t room = stream_->room();
      if (room == 0) continue;
      const size_t count = wave.render(chunk_.data(), std::min(room, chunk_.size()));
      if (!stream_->write(chunk_.data(), count)) return waitSilently(wave.remaining());
      playing_ = true;
    }
  }

  void halt() {
    if (!playing_) return;
    stream_->flush();
    playing_ = false;
  }

  // A server gone while it played keeps the melody's timing and its stop in silence.
  void waitSilently(int64_t frames) {
    const unsigned rate = PulseToneDevice::kRate;
    fallback_.wait(stop_, int((frames * 1000 + rate - 1) / rate));
  }

  std::unique_ptr<PulseStream> stream_;
  const platform::StopSignal& stop_;
  std::vector<int16_t> chunk_;
  FrameClock frames_;
  ToneClock fallback_;
  bool playing_ = false;
};

}  // namespace

std::unique_ptr<platform::ToneSession> PulseToneDevice::tryOpen(const platform::StopSignal& stop) {
  if (pulseLibrary() == nullptr) return nullptr;
  auto stream = std::make_unique<PulseStream>(stop);
  if (!stream->connect()) return nullptr;
  return std::make_unique<PulseToneSession>(std::move(stream), stop);
}

std::unique_ptr<platform::ToneSession> PulseToneDevice::open(const platform::StopSignal& stop) {
  return deferredSession(stop, {&PulseToneDevice::tryOpen});
}

}  // namespace zelmo::tones
