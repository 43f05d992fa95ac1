#include "platform/win32/WaveOutToneDevice.h"

#include <array>
#include <vector>

#include "platform/tones/DeferredSession.h"
#include "platform/tones/FrameClock.h"
#include "platform/tones/SquareWave.h"
#include "platform/tones/ToneClock.h"
#include "platform/win32/WaveOutLibrary.h"
#include "platform/win32/WinApi.h"

namespace zelmo::win32 {

namespace {

// How long a wait for a returned buffer may last: a stop wakes it at once, and a device that
// returns none is looked at again after a buffer's length.
constexpr DWORD kWaitMs = WaveOutToneDevice::kBufferFrames * 1000 / WaveOutToneDevice::kRate;
// The queued buffers play out in a few tens of milliseconds; a device that holds them much
// longer is given up on.
constexpr DWORD kDrainLimitMs = 1000;

struct Buffer {
  WAVEHDR header{};
  std::vector<int16_t> samples = std::vector<int16_t>(WaveOutToneDevice::kBufferFrames);
  bool queued = false;
};

class WaveOutToneSession : public platform::ToneSession {
 public:
  WaveOutToneSession(const WaveOutLibrary& wave, HWAVEOUT out, HANDLE returned,
                     const platform::StopSignal& stop)
      : wave_(wave),
        out_(out),
        returned_(returned),
        stop_(stop),
        frames_(WaveOutToneDevice::kRate) {
    // A stop wakes the wait for a returned buffer at once.
    stop_.setWakeUp([returned] { SetEvent(returned); });
  }

  ~WaveOutToneSession() override {
    stop_.setWakeUp({});
    // Played out when the melody ended by itself; cut at once when it was stopped.
    if (stop_.isRaised()) {
      wave_.reset(out_);
    } else {
      drain();
    }
    for (Buffer& buffer : buffers_) release(buffer);
    wave_.close(out_);
    CloseHandle(returned_);
  }

  void beep(int hz, int ms) override {
    play(tones::SquareWave(WaveOutToneDevice::canSound(hz) ? hz : 0, frames_.framesFor(ms),
                           WaveOutToneDevice::kRate));
  }
  void sleep(int ms) override {
    play(tones::SquareWave(0, frames_.framesFor(ms), WaveOutToneDevice::kRate));
  }

 private:
  // One buffer at a time, so that a raised stop is seen before every buffer.
  void play(tones::SquareWave wave) {
    while (!wave.done()) {
      if (stop_.isRaised()) return halt();
      if (failed_) return waitSilently(wave.remaining());
      Buffer* buffer = freeBuffer();
      if (!buffer) return halt();
      const size_t count = wave.render(buffer->samples.data(), buffer->samples.size());
      if (!queue(*buffer, count)) return waitSilently(wave.remaining() + int64_t(count));
    }
  }

  // A buffer that the device has returned (or never had); null when the stop came first.
  Buffer* freeBuffer() {
    for (;;) {
      for (Buffer& buffer : buffers_) {
        if (!buffer.queued || (buffer.header.dwFlags & WHDR_DONE)) {
          release(buffer);
          return &buffer;
        }
      }
      WaitForSingleObject(returned_, kWaitMs);
      if (stop_.isRaised()) return nullptr;
    }
  }

  bool queue(Buffer& buffer, size_t count) {
    buffer.header = WAVEHDR{};
    buffer.header.lpData = reinterpret_cast<LPSTR>(buffer.samples.data());
    buffer.header.dwBufferLength = static_cast<DWORD>(count * sizeof(int16_t));
    if (wave_.prepareHeader(out_, &buffer.header, sizeof buffer.header) != MMSYSERR_NOERROR) {
      failed_ = true;
      return false;
    }
    buffer.queued = true;
    if (wave_.write(out_, &buffer.header, sizeof buffer.header) != MMSYSERR_NOERROR) {
      failed_ = true;
      return false;
    }
    return true;
  }

  void release(Buffer& buffer) {
    if (!buffer.queued) return;
    wave_.unprepareHeader(out_, &buffer.header, sizeof buffer.header);
    buffer.queued = false;
  }

  // Every queued buffer comes back at once, and the sound ends.
  void halt() { wave_.reset(out_); }

  void drain() {
    const ULONGLONG deadline = GetTickCount64() + kDrainLimitMs;
    while (anyQueued() && GetTickCount64() < deadline) WaitForSingleObject(returned_, kWaitMs);
    if (anyQueued()) wave_.reset(out_);
  }

  bool anyQueued() const {
    for (const Buffer& buffer : buffers_) {
      if (buffer.queued && !(buffer.header.dwFlags & WHDR_DONE)) return true;
    }
    return false;
  }

  // A failed device keeps the melody's timing and its stop with timed silent waits.
  void waitSilently(int64_t frames) {
    fallback_.wait(stop_,
                   int((frames * 1000 + WaveOutToneDevice::kRate - 1) / WaveOutToneDevice::kRate));
  }

  const WaveOutLibrary& wave_;
  HWAVEOUT out_;
  HANDLE returned_;
  const platform::StopSignal& stop_;
  tones::FrameClock frames_;
  tones::ToneClock fallback_;
  std::array<Buffer, WaveOutToneDevice::kBuffers> buffers_;
  bool failed_ = false;
};

}  // namespace

std::unique_ptr<platform::ToneSession> WaveOutToneDevice::tryOpen(
    const platform::StopSignal& stop) const {
  const WaveOutLibrary* wave = waveOutLibrary();
  if (!wave || wave->getNumDevs() == 0) return nullptr;
  WAVEFORMATEX format{};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 1;
  format.nSamplesPerSec = kRate;
  format.wBitsPerSample = 16;
  format.nBlockAlign = format.nChannels * format.wBitsPerSample / 8;
  format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
  // Signalled each time the device returns a buffer.
  HANDLE returned = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (!returned) return nullptr;
  HWAVEOUT out = nullptr;
  if (wave->open(&out, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(returned), 0,
                 CALLBACK_EVENT) != MMSYSERR_NOERROR) {
    CloseHandle(returned);
    return nullptr;
  }
  return std::make_unique<WaveOutToneSession>(*wave, out, returned, stop);
}

std::unique_ptr<platform::ToneSession> WaveOutToneDevice::open(const platform::StopSignal& stop) {
  return tones::deferredSession(
      stop, {[](const platform::StopSignal& stop) { return WaveOutToneDevice().tryOpen(stop); }});
}

}  // namespace zelmo::win32
