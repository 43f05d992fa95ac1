#include "platform/tones/AlsaToneDevice.h"

#include <poll.h>

#include <cerrno>
#include <mutex>
#include <vector>

#include "platform/tones/AlsaLibrary.h"
#include "platform/tones/DeferredSession.h"
#include "platform/tones/FrameClock.h"
#include "platform/tones/Pacer.h"
#include "platform/tones/SquareWave.h"
#include "platform/tones/StopWakeFd.h"
#include "platform/tones/ToneClock.h"

namespace zelmo::tones {

namespace {

// Called only once tryOpen found the library.
const AlsaLibrary& snd() {
  return *alsaLibrary();
}

// The library writes its complaints to stderr; the alarm reports no sound failures.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void quietAlsa() {
  static std::once_flag once;
  std::call_once(once, [] { snd().lib_error_set_handler(&ignoreAlsaError); });
}

struct StreamShape {
  unsigned rate = AlsaToneDevice::kRate;
  snd_pcm_uframes_t period = AlsaToneDevice::kPeriodFrames;
};

bool setHardware(snd_pcm_t* pcm, StreamShape& shape) {
  std::vector<unsigned char> hwSpace(snd().pcm_hw_params_sizeof());
  auto* hw = reinterpret_cast<snd_pcm_hw_params_t*>(hwSpace.data());
  unsigned rate = AlsaToneDevice::kRate;
  snd_pcm_uframes_t period = AlsaToneDevice::kPeriodFrames;
  snd_pcm_uframes_t buffer = AlsaToneDevice::kBufferFrames;
  int dir = 0;
  if (snd().pcm_hw_params_any(pcm, hw) < 0) return false;
  // Resampled by ALSA where the device itself runs at another rate; a wish, not a need.
  snd().pcm_hw_params_set_rate_resample(pcm, hw, 1);
  if (snd().pcm_hw_params_set_access(pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED) < 0 ||
      snd().pcm_hw_params_set_format(pcm, hw, SND_PCM_FORMAT_S16) < 0 ||
      snd().pcm_hw_params_set_channels(pcm, hw, 1) < 0 ||
      snd().pcm_hw_params_set_rate_near(pcm, hw, &rate, &dir) < 0 ||
      snd().pcm_hw_params_set_period_size_near(pcm, hw, &period, &dir) < 0 ||
      snd().pcm_hw_params_set_buffer_size_near(pcm, hw, &buffer) < 0 ||
      snd().pcm_hw_params(pcm, hw) < 0) {
    return false;
  }
  snd().pcm_hw_params_get_rate(hw, &shape.rate, &dir);
  snd().pcm_hw_params_get_period_size(hw, &shape.period, &dir);
  return shape.rate > 0 && shape.period > 0;
}

// The stream starts once its buffer is full, and wakes the writer for every period.
bool setSoftware(snd_pcm_t* pcm, const StreamShape& shape) {
  std::vector<unsigned char> swSpace(snd().pcm_sw_params_sizeof());
  auto* sw = reinterpret_cast<snd_pcm_sw_params_t*>(swSpace.data());
  snd_pcm_uframes_t buffer = 0;
  snd_pcm_uframes_t period = 0;
  return snd().pcm_get_params(pcm, &buffer, &period) >= 0 &&
         snd().pcm_sw_params_current(pcm, sw) >= 0 &&
         snd().pcm_sw_params_set_start_threshold(pcm, sw, buffer) >= 0 &&
         snd().pcm_sw_params_set_avail_min(pcm, sw, shape.period) >= 0 &&
         snd().pcm_sw_params(pcm, sw) >= 0;
}

class AlsaToneSession : public platform::ToneSession {
 public:
  AlsaToneSession(snd_pcm_t* pcm, StreamShape shape, const platform::StopSignal& stop)
      : pcm_(pcm),
        rate_(shape.rate),
        period_(shape.period),
        stop_(stop),
        frames_(shape.rate),
        pacer_(shape.rate) {}

  ~AlsaToneSession() override {
    // Played out when the melody ended by itself; cut at once when it was stopped.
    if (state_ == State::Playing) {
      if (!stop_.isRaised()) playOut();
      if (state_ == State::Playing) snd().pcm_drop(pcm_);
    }
    snd().pcm_close(pcm_);
  }

  void beep(int hz, int ms) override {
    play(SquareWave(AlsaToneDevice::canSound(hz, rate_) ? hz : 0, frames_.framesFor(ms), rate_));
  }
  void sleep(int ms) override { play(SquareWave(0, frames_.framesFor(ms), rate_)); }

 private:
  enum class State { Playing, Halted, Failed };
  static constexpr int kRecoveriesPerWrite = 4;
  static constexpr int kDrainCheckMs = 5;

  // One period at a time, so that a raised stop is seen before every period.
  void play(SquareWave wave) {
    while (!wave.done()) {
      if (stop_.isRaised()) return halt();
      if (state_ == State::Halted) resume();
      if (state_ == State::Failed) return waitSilently(wave.remaining());
      const size_t count = wave.render(period_.data(), period_.size());
      const size_t written = write(period_.data(), count);
      pacer_.wrote(int64_t(written), stop_);
      if (written == count) continue;
      if (stop_.isRaised()) return halt();
      return waitSilently(int64_t(count - written) + wave.remaining());
    }
  }

  // Returns the frames written: fewer than count when the stop was raised or the device
  // has failed. The stream never blocks; a full buffer is waited for in poll.
  size_t write(const int16_t* samples, size_t count) {
    size_t written = 0;
    int recoveries = 0;
    while (written < count) {
      const snd_pcm_sframes_t n = snd().pcm_writei(pcm_, samples + written, count - written);
      if (n >= 0) {
        written += size_t(n);
      } else if (n == -EAGAIN) {
        pacer_.restart();
        if (!waitForRoom()) break;
      } else if (++recoveries > kRecoveriesPerWrite || snd().pcm_recover(pcm_, int(n), 1) < 0) {
        // An underrun or a suspend restarts the stream with the same samples; more is a
        // device gone.
        state_ = State::Failed;
        break;
      }
    }
    return written;
  }

  // Until the stream takes a period more (or reports an error, which the next write
  // meets); false when the stop was raised first or the wait itself failed. The stop's
  // descriptor lives only as long as this wait: a plugin that blocks inside a write (a
  // pipe whose reader stopped reading) then holds the stream's descriptors alone, never
  // one of the player's own for every stuck session.
  bool waitForRoom() {
    const int count = snd().pcm_poll_descriptors_count(pcm_);
    if (count <= 0) return failed();
    std::vector<pollfd> fds(size_t(count) + 1);
    if (snd().pcm_poll_descriptors(pcm_, fds.data(), unsigned(count)) != count) return failed();
    const StopWakeFd wake(stop_);
    fds[size_t(count)] = {wake.fd(), POLLIN, 0};
    while (!stop_.isRaised()) {
      if (::poll(fds.data(), fds.size(), wake.pollTimeoutMs()) < 0 && errno != EINTR) {
        return failed();
      }
      if (fds[size_t(count)].revents != 0) wake.drain();
      unsigned short events = 0;
      if (snd().pcm_poll_descriptors_revents(pcm_, fds.data(), unsigned(count), &events) < 0) {
        return failed();
      }
      if (events & (POLLOUT | POLLERR)) return true;
    }
    return false;
  }

  bool failed() {
    state_ = State::Failed;
    return false;
  }

  // The samples already in the buffer are thrown away, so the sound ends at once.
  void halt() {
    if (state_ == State::Playing) {
      snd().pcm_drop(pcm_);
      state_ = State::Halted;
    }
    pacer_.restart();
  }

  void resume() { state_ = snd().pcm_prepare(pcm_) < 0 ? State::Failed : State::Playing; }

  // The stream drains by itself; a stop raised meanwhile cuts it.
  void playOut() {
    if (snd().pcm_drain(pcm_) != -EAGAIN) {
      state_ = State::Halted;
      return;
    }
    while (snd().pcm_state(pcm_) == SND_PCM_STATE_DRAINING) {
      if (stop_.waitFor(kDrainCheckMs)) return;
    }
    state_ = State::Halted;
  }

  // A failed device keeps the melody's timing and its stop with timed silent waits.
  void waitSilently(int64_t frames) {
    fallback_.wait(stop_, int((frames * 1000 + rate_ - 1) / rate_));
  }

  snd_pcm_t* pcm_;
  unsigned rate_;
  std::vector<int16_t> period_;
  const platform::StopSignal& stop_;
  FrameClock frames_;
  Pacer pacer_;
  ToneClock fallback_;
  State state_ = State::Playing;
};

}  // namespace

std::unique_ptr<platform::ToneSession> AlsaToneDevice::tryOpen(
    const platform::StopSignal& stop) const {
  if (alsaLibrary() == nullptr) return nullptr;
  quietAlsa();
  snd_pcm_t* pcm = nullptr;
  // Opened and kept non-blocking: a device held by another program fails at once instead
  // of waiting to be free, and the player waits for room in the buffer in a poll that
  // the stop also wakes. (A plugin that blocks inside its own calls, such as the file
  // plugin writing into a pipe, still holds the player thread, and only it.)
  if (snd().pcm_open(&pcm, pcmName_.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
    return nullptr;
  }
  StreamShape shape;
  if (!setHardware(pcm, shape) || !setSoftware(pcm, shape) || snd().pcm_prepare(pcm) < 0) {
    snd().pcm_close(pcm);
    return nullptr;
  }
  return std::make_unique<AlsaToneSession>(pcm, shape, stop);
}

std::unique_ptr<platform::ToneSession> AlsaToneDevice::open(const platform::StopSignal& stop) {
  return deferredSession(stop, {[name = pcmName_](const platform::StopSignal& stop) {
                           return AlsaToneDevice(name).tryOpen(stop);
                         }});
}

}  // namespace zelmo::tones
