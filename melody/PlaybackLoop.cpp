#include "melody/PlaybackLoop.h"

#include <system_error>

namespace zelmo {

namespace {
constexpr int kPauseBeforePassMs = 100;
}

PlaybackLoop::PlaybackLoop(platform::ToneDevice& tones, const ItemList& items)
    : tones_(tones), items_(items) {}

PlaybackLoop::~PlaybackLoop() {
  stop();
}

void PlaybackLoop::start() {
  if (thread_.joinable()) return;
  stop_.clear();
  try {
    thread_ = std::thread([this] { run(); });
  } catch (const std::system_error&) {
    // No thread to be had: the alarm stays silent, as without a device.
  }
}

void PlaybackLoop::stop() {
  if (!thread_.joinable()) return;
  stop_.raise();
  thread_.join();
}

void PlaybackLoop::run() {
  // The session belongs to the player thread: opened here, released before it ends.
  std::unique_ptr<platform::ToneSession> session = tones_.open(stop_);
  while (!stop_.isRaised()) {
    session->sleep(kPauseBeforePassMs);
    playPass(*session);
  }
}

void PlaybackLoop::playPass(platform::ToneSession& session) {
  // Each position is read anew, so a melody prepared meanwhile goes on at the next one.
  for (size_t position = 0; !stop_.isRaised(); ++position) {
    std::optional<std::string> item = items_.at(position);
    if (!item) return;
    const Tone tone = note_.toneOf(*item);
    if (tone.hz == 0) {
      session.sleep(tone.ms);
    } else {
      session.beep(tone.hz, tone.ms);
    }
  }
}

}  // namespace zelmo
